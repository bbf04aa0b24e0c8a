// A loadable module for the loader tests: two undecorated exports.
extern "C" __attribute__((visibility("default"))) int PvTestAnswer() { return 42; }

extern "C" __attribute__((visibility("default"))) const void* PvTestAddressInside() {
    static const int marker = 0;
    return &marker;
}
