-- The template of a project's result database: the five tables whose record sets
-- cannot create them. De_Result and PipeLink are created when first opened.
-- Text columns keep their widths in characters: a longer text is refused.
-- Whole numbers other than ID, ReadAnnex and Edition are stored as decimal text,
-- quantities as text that reads back the same number.
CREATE TABLE "Result" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "ByFloor" VARCHAR(56) CHECK(length("ByFloor") <= 56),
    "DECode" VARCHAR(50) CHECK(length("DECode") <= 50),
    "QDCode" VARCHAR(50) CHECK(length("QDCode") <= 50),
    "index" VARCHAR(32) CHECK(length("index") <= 32),
    "Origin" VARCHAR(10) CHECK(length("Origin") <= 10),
    "Unit" VARCHAR(16) CHECK(length("Unit") <= 16),
    "AttrName" VARCHAR(50) CHECK(length("AttrName") <= 50),
    "Handle" VARCHAR(17) CHECK(length("Handle") <= 17),
    "Position" VARCHAR(50) CHECK(length("Position") <= 50),
    "RoomName" VARCHAR(50) CHECK(length("RoomName") <= 50),
    "RoomPos" VARCHAR(17) CHECK(length("RoomPos") <= 17),
    "FormBak" VARCHAR(50) CHECK(length("FormBak") <= 50),
    "QDIndex" VARCHAR(32) CHECK(length("QDIndex") <= 32),
    "QDName" VARCHAR(120) CHECK(length("QDName") <= 120),
    "QDDanwei" VARCHAR(16) CHECK(length("QDDanwei") <= 16),
    "QDMain" VARCHAR(10) CHECK(length("QDMain") <= 10),
    "DENumber" VARCHAR(10) CHECK(length("DENumber") <= 10),
    "DEName" VARCHAR(120) CHECK(length("DEName") <= 120),
    "Formula" MEMO,
    "Quantity" VARCHAR(50) CHECK(length("Quantity") <= 50),
    "Flag" VARCHAR(2) CHECK(length("Flag") <= 2),
    "SysCode" VARCHAR(50) CHECK(length("SysCode") <= 50),
    "LevelPos" VARCHAR(50) CHECK(length("LevelPos") <= 50),
    "Parameter" VARCHAR(120) CHECK(length("Parameter") <= 120),
    "ReadAnnex" INTEGER
);
CREATE TABLE "S_Result" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "ByFloor" VARCHAR(56) CHECK(length("ByFloor") <= 56),
    "index" VARCHAR(32) CHECK(length("index") <= 32),
    "Origin" VARCHAR(10) CHECK(length("Origin") <= 10),
    "Unit" VARCHAR(16) CHECK(length("Unit") <= 16),
    "AttrName" VARCHAR(50) CHECK(length("AttrName") <= 50),
    "Handle" VARCHAR(17) CHECK(length("Handle") <= 17),
    "Position" VARCHAR(50) CHECK(length("Position") <= 50),
    "RoomName" VARCHAR(50) CHECK(length("RoomName") <= 50),
    "RoomPos" VARCHAR(17) CHECK(length("RoomPos") <= 17),
    "FormBak" VARCHAR(50) CHECK(length("FormBak") <= 50),
    "Formula" MEMO,
    "Quantity" VARCHAR(50) CHECK(length("Quantity") <= 50),
    "Flag" VARCHAR(2) CHECK(length("Flag") <= 2),
    "SysCode" VARCHAR(50) CHECK(length("SysCode") <= 50),
    "LevelPos" VARCHAR(50) CHECK(length("LevelPos") <= 50),
    "Parameter" VARCHAR(120) CHECK(length("Parameter") <= 120),
    "ReadAnnex" INTEGER
);
CREATE TABLE "Annex" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "ByFloor" VARCHAR(56) CHECK(length("ByFloor") <= 56),
    "Handle" VARCHAR(17) CHECK(length("Handle") <= 17),
    "Unit" VARCHAR(16) CHECK(length("Unit") <= 16),
    "Spec" VARCHAR(50) CHECK(length("Spec") <= 50),
    "Name" VARCHAR(120) CHECK(length("Name") <= 120),
    "Parameter" VARCHAR(120) CHECK(length("Parameter") <= 120),
    "PipeHandle" VARCHAR(17) CHECK(length("PipeHandle") <= 17),
    "AttrName" VARCHAR(50) CHECK(length("AttrName") <= 50)
);
CREATE TABLE "Floor" (
    "ByFloor" VARCHAR(56) CHECK(length("ByFloor") <= 56),
    "RealityFloor" VARCHAR(56) CHECK(length("RealityFloor") <= 56)
);
CREATE TABLE "Edition" (
    "Edition" INTEGER
);
