-- A sample rate book (定额库), written for this suite to try the rate-book search
-- on: a few chapters of earthwork and steel structures with made-up rate items.
-- It is not any published rate book; numbers, names and units are examples.
CREATE TABLE ysdek (
    denumber VARCHAR(20),  -- rate number
    fxname VARCHAR(120),   -- rate name
    danw VARCHAR(16),      -- unit
    unitcode VARCHAR(10),  -- unit code, a whole number
    frametype VARCHAR(20), -- a further text
    sura VARCHAR(32)       -- the code of the chapter
);
CREATE TABLE "index" (
    sura VARCHAR(32),      -- chapter code: dotted numbers, deeper levels padded with .0
    suraname VARCHAR(60)   -- chapter name
);
CREATE TABLE ProItemDE (
    QDNum VARCHAR(20),     -- bill item number
    DEH VARCHAR(20)        -- rate number
);
INSERT INTO "index" VALUES
    ('1.0.0', '第1章 土石方工程'),
    ('1.1.0', '土方工程'),
    ('1.1.1', '挖土方'),
    ('1.1.2', '回填土'),
    ('1.2.0', '石方工程'),
    ('1.2.1', '挖石方'),
    ('6.0.0', '第6章 金属结构工程'),
    ('6.1.0', '钢构件制作'),
    ('6.1.1', '钢梁'),
    ('6.1.2', '钢柱'),
    ('6.2.0', '钢构件安装'),
    ('6.2.1', '钢梁安装'),
    ('6.2.2', '钢柱安装'),
    ('6.3.0', '螺栓'),
    ('10.0.0', '第10章 措施项目');
INSERT INTO ysdek VALUES
    ('1-1', '人工挖土方 一二类土', 'm3', '1', NULL, '1.1.1'),
    ('1-2', '机械挖土方 一二类土', 'm3', '1', NULL, '1.1.1'),
    ('1-3', '人工回填土 夯填', 'm3', '1', NULL, '1.1.2'),
    ('1-10', '人工凿石 软石', 'm3', '1', NULL, '1.2.1'),
    ('6-1', '钢梁制作 焊接H型钢', 't', '2', NULL, '6.1.1'),
    ('6-2', '钢柱制作 焊接H型钢', 't', '2', NULL, '6.1.2'),
    ('6-11', '钢梁安装 单件重量3t以内', 't', '2', NULL, '6.2.1'),
    ('6-12', '钢柱安装 单件重量3t以内', 't', '2', NULL, '6.2.2'),
    ('6-21', '高强螺栓安装 M20', '套', '3', NULL, '6.3.0'),
    ('10-1', '综合脚手架', 'm2', '4', NULL, '10.0.0');
INSERT INTO ProItemDE VALUES
    ('010101001', '1-1'),
    ('010101001', '1-2'),
    ('010103001', '1-3'),
    ('010604001', '6-1'),
    ('010604001', '6-11'),
    ('010605001', '6-2'),
    ('010605001', '6-12');
