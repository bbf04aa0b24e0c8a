-- Conversions between the units quantities are reported in.
CREATE TABLE 单位换算 (
    原单位 VARCHAR(20) NOT NULL,
    目标单位 VARCHAR(20) NOT NULL,
    系数 DOUBLE NOT NULL,
    PRIMARY KEY (原单位, 目标单位)
);
INSERT INTO 单位换算 VALUES
    ('kg', 't', 0.001), ('t', 'kg', 1000), ('mm', 'm', 0.001), ('m', 'mm', 1000),
    ('mm2', 'm2', 0.000001), ('m2', 'mm2', 1000000);
