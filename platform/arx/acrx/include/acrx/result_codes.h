#pragma once
// Result codes of prompts and utility functions, and the value-type codes of result
// buffers, with their public numbers.

// Result codes.
constexpr int RTNONE = 5000;  // no result (an empty answer)
constexpr int RTNORM = 5100;  // success
constexpr int RTERROR = -5001;  // failure
constexpr int RTCAN = -5002;  // cancelled by the user
constexpr int RTREJ = -5003;  // request rejected
constexpr int RTFAIL = -5004;  // link failure
constexpr int RTKWORD = -5005;  // a keyword was entered

// Value types of a result buffer that is not a DXF group.
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;
constexpr short RTSHORT = 5003;
constexpr short RTANG = 5004;
constexpr short RTSTR = 5005;
constexpr short RTENAME = 5006;
constexpr short RTPICKS = 5007;
constexpr short RTORINT = 5008;
constexpr short RT3DPOINT = 5009;
constexpr short RTLONG = 5010;
// DXF group 0 (the entity type) in lists built with acutBuildList, where 0 ends the list.
constexpr short RTDXF0 = 5020;
