// Every drawing the host saves reopens: entities of each host class, changed through
// their setters with fuzzed values (NaN and infinities among them), save and read back
// as they were. The setters refuse what a file cannot hold; the writer refuses the rest.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdbgeom/polyline3d.h"
#include "acdbgeom/text.h"
#include "acrx/acut.h"
#include "fuzzed_edits.h"
#include "temp_dir.h"

namespace {

// The caller must name the entity's real class: cast gives null for another class, and the result
// is dereferenced unchecked. That holds as long as an edit is run on entities made by the factory
// registered beside it.
template <typename Entity>
Entity& As(AcDbEntity& entity) {
    return *Entity::cast(&entity);
}

// Registers a class name, a factory and an edit for the fuzzing helpers. Nothing refers to this
// object by name; constructing it at namespace scope, before the tests run, is what counts. The
// edit ignores the statuses of the setters, because a refused value is a valid outcome that leaves
// the entity as it was.
const RegisterFuzzedEdit kLine({"AcDbLine", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)); },
                                [](AcDbEntity& e, FuzzedValues& v) {
                                    As<AcDbLine>(e).setStartPoint(v.point());
                                    As<AcDbLine>(e).setEndPoint(v.point());
                                    As<AcDbLine>(e).setNormal(v.vector());
                                }});
const RegisterFuzzedEdit kArc({"AcDbArc", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1.0, 0.0, 1.0); },
                               [](AcDbEntity& e, FuzzedValues& v) {
                                   // The radius and both angles are drawn independently, so the
                                   // end angle may well come out below the start angle.
                                   AcDbArc& arc = As<AcDbArc>(e);
                                   arc.setCenter(v.point());
                                   arc.setRadius(v.number());
                                   arc.setStartAngle(v.number());
                                   arc.setEndAngle(v.number());
                                   arc.setNormal(v.vector());
                               }});
const RegisterFuzzedEdit kCircle({"AcDbCircle",
                                  [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0); },
                                  [](AcDbEntity& e, FuzzedValues& v) {
                                      AcDbCircle& circle = As<AcDbCircle>(e);
                                      circle.setCenter(v.point());
                                      circle.setRadius(v.number());
                                      circle.setNormal(v.vector());
                                  }});
const RegisterFuzzedEdit kPolyline({"AcDbPolyline", [] { return new AcDbPolyline(); },
                                    [](AcDbEntity& e, FuzzedValues& v) {
                                        AcDbPolyline& pline = As<AcDbPolyline>(e);
                                        const unsigned count = pline.numVerts();
                                        // An index equal to the count appends, hence count + 1
                                        // choices. The polyline starts with no vertices, and one
                                        // run of this edit adds at most one.
                                        pline.addVertexAt(v.below(count + 1), v.point2d(), 0.0, v.number(), v.number());
                                        // The addition above may have been refused and the
                                        // polyline may still be empty, so the count is asked for
                                        // again and 1 stands in for 0. The index then names no
                                        // vertex, and the setters have to cope with that.
                                        const unsigned index = v.below(pline.numVerts() > 0 ? pline.numVerts() : 1);
                                        pline.setPointAt(index, v.point2d());
                                        pline.setWidthsAt(index, v.number(), v.number());
                                        // The fixed alternative, 1e-320, is a subnormal: not zero,
                                        // yet so small that 1 / 1e-320 overflows to infinity. It
                                        // passes a test for being finite and nonzero but can upset
                                        // arithmetic that divides by the bulge.
                                        pline.setBulgeAt(v.below(pline.numVerts() > 0 ? pline.numVerts() : 1),
                                                         v.below(2) == 0 ? v.number() : 1e-320);
                                        pline.setElevation(v.number());
                                        pline.setNormal(v.vector());
                                    }});
const RegisterFuzzedEdit k3dPolyline({"AcDb3dPolyline", [] { return new AcDb3dPolyline(); },
                                      [](AcDbEntity& e, FuzzedValues& v) {
                                          // Starts empty as well and grows by at most one vertex
                                          // for each run of the edit.
                                          As<AcDb3dPolyline>(e).appendVertex(v.point());
                                      }});
const RegisterFuzzedEdit kText({"AcDbText", [] { return new AcDbText(AcGePoint3d(0, 0, 0), "fuzz"); },
                                [](AcDbEntity& e, FuzzedValues& v) {
                                    AcDbText& text = As<AcDbText>(e);
                                    text.setPosition(v.point());
                                    // Position and alignment point are drawn separately, so the
                                    // two normally differ, unlike in a text that was just created.
                                    text.setAlignmentPoint(v.point());
                                    text.setHeight(v.number());
                                    text.setRotation(v.number());
                                    text.setWidthFactor(v.number());
                                    text.setOblique(v.number());
                                    text.setNormal(v.vector());
                                }});
const RegisterFuzzedEdit kBlockReference({"AcDbBlockReference", [] { return new AcDbBlockReference(); },
                                          [](AcDbEntity& e, FuzzedValues& v) {
                                              AcDbBlockReference& ref = As<AcDbBlockReference>(e);
                                              ref.setPosition(v.point());
                                              // The three scale factors are independent draws, so
                                              // uneven scales are tried as well as odd single
                                              // values.
                                              ref.setScaleFactors(AcGeScale3d(v.number(), v.number(), v.number()));
                                              ref.setRotation(v.number());
                                              ref.setNormal(v.vector());
                                          }});

}  // namespace

TEST(FuzzedDrawing, EveryHostClassSavesAndReopensAfterFuzzedEdits) {
    pv::test::TempDir dir;
    // The classes to try are not listed here but come from the registrations above, so a new host
    // class joins by adding one. The drawings go into the temporary directory.
    ExpectFuzzedDrawingsReopen(dir.path().string(), 40);
}

TEST(FuzzedDrawing, SettersRefuseNonFiniteValuesAndKeepTheEntity) { ExpectNonFiniteEditsRefused(); }

// What the setters cannot stop (a constructor takes any value): the writer reads each
// object back before it writes, names the one that would not read, and leaves the file
// on disk as it was.
TEST(FuzzedDrawing, TheWriterRefusesAnObjectItsReaderWouldRefuse) {
    pv::test::TempDir dir;
    const std::string file = (dir.path() / "kept.dwg").string();
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId good, bad;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    space->appendAcDbEntity(good, line);
    // The entity and the block table record are both closed before saving, so that the save finds
    // no object still open for writing.
    line->close();
    space->close();
    ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk);
    // The bytes of the good save are the reference for the check at the end.
    const std::string saved = pv::test::TempDir::Read(file);

    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    // The NaN goes in through the constructor, since setStartPoint would refuse it and the drawing
    // would stay fit to save.
    auto* nowhere = new AcDbLine(AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0), AcGePoint3d(1, 1, 0));
    space->appendAcDbEntity(bad, nowhere);
    nowhere->close();
    space->close();
    // Drops earlier output, so that the text taken below is the message of this save alone.
    AcCommandLineTranscript::instance().clear();
    // The target is the file that already holds the good drawing, so the refusal has to come
    // before that file is overwritten.
    EXPECT_EQ(db.saveAs(file.c_str()), Acad::eDwgObjectImproperlyRead);
    // The message must name the handle of the second line, although the good line was appended
    // before it, and must be the whole output.
    EXPECT_EQ(AcCommandLineTranscript::instance().take(),
              "\nObject " + bad.handle().asciiText() +
                  " (AcDbLine) holds values a drawing file cannot keep (eDwgObjectImproperlyRead); the drawing is "
                  "not saved.\n");
    EXPECT_EQ(pv::test::TempDir::Read(file), saved);
}
