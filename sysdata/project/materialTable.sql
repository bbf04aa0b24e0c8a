-- The material database a new project starts with.
-- Material types of building-services work by speciality and class, with their
-- priority (smaller first) and whether the system defines them.
CREATE TABLE 材质类型表 (
    编号 INTEGER PRIMARY KEY,
    专业 VARCHAR(50) NOT NULL,
    材质分类 VARCHAR(50) NOT NULL,
    材质类型 VARCHAR(50) NOT NULL,
    材质优先级 SMALLINT NOT NULL DEFAULT 0,
    系统类型 YESNO NOT NULL DEFAULT 0
);
INSERT INTO 材质类型表 (专业, 材质分类, 材质类型, 材质优先级, 系统类型) VALUES
    ('给排水', '管道', '焊接钢管', 1, 1),
    ('给排水', '管道', '镀锌钢管', 2, 1),
    ('给排水', '管道', '无缝钢管', 3, 1),
    ('给排水', '管道', 'PP-R管', 4, 0),
    ('给排水', '管道', 'UPVC排水管', 5, 0),
    ('给排水', '管道', '螺旋降噪管', 6, 0),
    ('给排水', '管道', '衬塑"内外"涂层管', 7, 0),
    ('暖通', '风管', '镀锌钢板', 1, 1),
    ('暖通', '风管', '不锈钢板', 2, 0),
    ('暖通', '管道', '焊接钢管', 1, 1),
    ('电气', '导线', 'BV', 1, 1),
    ('电气', '导线', 'BVR', 2, 0),
    ('电气', '配管', 'SC', 1, 1),
    ('电气', '配管', 'PC', 2, 0);

-- Welded steel pipes (GB/T 3091): nominal size, outside diameter, wall, kg/m.
CREATE TABLE 焊接钢管 (
    编号 INTEGER PRIMARY KEY,
    材质类型 VARCHAR(50) NOT NULL,
    公称口径 SMALLINT NOT NULL,
    外径 REAL NOT NULL,
    壁厚 REAL NOT NULL,
    比重 REAL NOT NULL
);
INSERT INTO 焊接钢管 (材质类型, 公称口径, 外径, 壁厚, 比重) VALUES
    ('焊接钢管', 15, 21.3, 2.8, 1.28),
    ('焊接钢管', 20, 26.9, 2.8, 1.66),
    ('焊接钢管', 25, 33.7, 3.2, 2.41),
    ('焊接钢管', 32, 42.4, 3.5, 3.36),
    ('焊接钢管', 40, 48.3, 3.5, 3.87),
    ('焊接钢管', 50, 60.3, 3.8, 5.29),
    ('镀锌钢管', 15, 21.3, 2.8, 1.36),
    ('镀锌钢管', 25, 33.7, 3.2, 2.55);
CREATE VIEW 焊接钢管查询 AS SELECT 材质类型, 公称口径, 外径, 壁厚, 比重 FROM 焊接钢管;

-- Wire bundles and the conduit they need.
CREATE TABLE 导线配管 (
    导线类型 CHAR(50) NOT NULL,
    导线截面 REAL NOT NULL DEFAULT 0.0,
    根数 SMALLINT NOT NULL DEFAULT 0,
    配管类型 CHAR(50) NOT NULL,
    等级 SMALLINT NOT NULL DEFAULT 1,
    管径 REAL NOT NULL DEFAULT 0.0,
    PRIMARY KEY (导线类型, 导线截面, 根数, 配管类型, 等级)
);
INSERT INTO 导线配管 VALUES
    ('BV', 1.5, 2, 'SC', 1, 15), ('BV', 1.5, 3, 'SC', 1, 15), ('BV', 2.5, 3, 'SC', 1, 15),
    ('BV', 2.5, 4, 'SC', 1, 20), ('BV', 4, 3, 'SC', 1, 20), ('BV', 2.5, 3, 'PC', 1, 16),
    ('BV', 2.5, 4, 'PC', 1, 20);

-- Fittings: the smallest pipe that takes a tee or a cross of that size.
CREATE TABLE 机械配件 (
    材质类型 NCHAR VARYING(50) NOT NULL,
    管径 REAL NOT NULL,
    三通的最小管径 REAL NOT NULL,
    四通的最小管径 REAL NOT NULL,
    PRIMARY KEY (材质类型, 管径)
);
INSERT INTO 机械配件 VALUES
    ('镀锌钢管', 100, 65, 80), ('镀锌钢管', 150, 80, 100), ('无缝钢管', 200, 100, 125);
CREATE TABLE 沟槽配件 (
    材质类型 NCHAR VARYING(50) NOT NULL,
    条件 NCHAR VARYING(50) NOT NULL,
    范围值 REAL NOT NULL,
    范围值1 REAL NOT NULL,
    PRIMARY KEY (材质类型)
);
INSERT INTO 沟槽配件 VALUES ('镀锌钢管', '管径>=', 65, 300), ('无缝钢管', '管径>=', 80, 600);
