# The link rule's entries: every target of the installation with its layer and, for a
# deliverable of the system, the deliverables it links (cmake/PvLayers.cmake says how
# they are read; docs/design/layers.md holds the same table with the reasons). A new
# target needs its entry here, or the configure step fails.

# The host, the class library and the system services.
foreach(target win32 mfc msxml ado adui SlideFile
               acrx acge acdb acdbgeom acsolid acgs aced
               pv_occt pv_occt_thread_collections pv_occt_exchange acsolid_step
               cadhost_script cadhost_heap cadhost)
  pv_layer(${target} host)
endforeach()

# The maker's outside libraries the suite calls.
foreach(target XmlNodeStore XmlTreeReader CellValues CellKit PartSketch PvSectionCmd
               TaskMeter ShareFacts ScratchStore PartTypeReg PvAttribParams PackWrap
               CustomDefs ParamSketch OwnTypes PvRuleStore PvSolids PvWidgets
               CalcDirector GridWorks PvToolbox PvAttribDefCmd UsageTally FormulaFuncs
               PvQuickBar TipPopup GridEntry GridReport)
  pv_layer(${target} outside_library)
endforeach()

# The deliverables of the system, lower subsystems first.
pv_layer(PvFormula suite SUBSYSTEM 1)
pv_layer(PvJointSchema suite SUBSYSTEM 1)
pv_layer(RateCodeList suite SUBSYSTEM 2)
pv_layer(PvSysStore suite SUBSYSTEM 2 LINKS PvJointSchema RateCodeList)
pv_layer(OwnItemAttrib suite SUBSYSTEM 2)
pv_layer(StockParts suite SUBSYSTEM 2)
pv_layer(PvDetailData suite SUBSYSTEM 2 LINKS PvJointSchema)
pv_layer(PvAttribStore suite SUBSYSTEM 3 LINKS PvJointSchema PvSysStore OwnItemAttrib)
pv_layer(PvAttribPlus suite SUBSYSTEM 4 LINKS PvAttribStore PvSysStore)
pv_layer(PvProfiles suite SUBSYSTEM 5 LINKS PvAttribStore)
# The project data reaches the component tree (a later subsystem) through the interface
# MemberModel registers when it loads, never through a link (docs/design/layers.md).
pv_layer(PvProjectStore suite SUBSYSTEM 6 LINKS PvProfiles PvAttribStore PvSysStore PvDetailData)
pv_layer(MemberModel suite SUBSYSTEM 7 LINKS PvProjectStore PvProfiles)
pv_layer(PvTableLink suite SUBSYSTEM 15 LINKS PvProjectStore PvAttribStore PvSysStore)
pv_layer(pvquotainfo suite SUBSYSTEM 15)
pv_layer(PVHeapWatch suite SUBSYSTEM 12)
pv_layer(PvEntities suite SUBSYSTEM 8 LINKS PvProjectStore PvProfiles PvAttribStore PvAttribPlus)
pv_layer(PvBaseTools suite SUBSYSTEM 9 LINKS PvEntities PvProjectStore PvAttribStore PvSysStore StockParts PvAttribPlus)
pv_layer(PvFinder suite SUBSYSTEM 9 LINKS PvEntities PvAttribStore PvBaseTools)
pv_layer(PvViewSwitch suite SUBSYSTEM 9 LINKS PvSysStore StockParts)
pv_layer_departure(PvViewSwitch PvBaseTools
  "the display bar walks layers and writes to the command line with the selection tools' helpers instead of a copy of them")
pv_layer(PvJointLayout suite SUBSYSTEM 10 LINKS PvEntities PvProfiles PvAttribStore PvBaseTools PvJointSchema PvDetailData PvFormula)
pv_layer(PvJointPanel suite SUBSYSTEM 10 LINKS PvProjectStore PvAttribStore PvJointSchema PvDetailData)
pv_layer(PvHub suite SUBSYSTEM 11 LINKS PvEntities PvProjectStore PvProfiles PvAttribStore PvJointLayout PvBaseTools
                           PvJointPanel PvJointSchema PvSysStore PvAttribPlus PvFormula)
foreach(part PvHubHelpers PvHubDisplay PvHubPlacement PvHubInsertBar PvHubBraces PvHubPurlins
             PvHubFrames PvHubModifyPanel)
  pv_layer(${part} suite PART_OF PvHub)
endforeach()
pv_layer(SheetAssist suite SUBSYSTEM 13 LINKS MemberModel)
pv_layer(SheetFacts suite SUBSYSTEM 13 LINKS PvProjectStore SheetAssist)
pv_layer(QuantityRun suite SUBSYSTEM 14 LINKS PvEntities PvProjectStore PvProfiles PvAttribStore MemberModel PvBaseTools
                                 PvJointSchema PvSysStore PVHeapWatch PvAttribPlus)
pv_layer(QuantityRunCommands suite PART_OF QuantityRun)
pv_layer(QuantityRunModule suite PART_OF QuantityRun)
pv_layer(CalcRuleReader suite SUBSYSTEM 16 LINKS PvProfiles)
pv_layer_departure(CalcRuleReader PvFormula
  "the rule parser evaluates size and spacing expressions with the system's expression evaluator")
pv_layer(UserPartKit suite SUBSYSTEM 16 LINKS PvProfiles CalcRuleReader)
pv_layer(UserPartCore suite PART_OF UserPartKit)
pv_layer(AtlasPartKit suite SUBSYSTEM 16 LINKS CalcRuleReader)
pv_layer(AtlasPartKitCore suite PART_OF AtlasPartKit)
pv_layer(memberbrowser suite SUBSYSTEM 17 LINKS PvProjectStore PvProfiles MemberModel)
foreach(part MemberBrowserCore MemberBills MemberLookup MemberReport)
  pv_layer(${part} suite PART_OF memberbrowser)
endforeach()
pv_layer_departure(MemberBrowserCore PvFormula
  "the steel grid works out a length typed as a formula with the system's expression evaluator")
pv_layer_departure(MemberBills SheetFacts
  "the component manager's bills are built from the same bill data as the report program's, not a second copy of it")
pv_layer_departure(MemberLookup PvBaseTools
  "the reverse lookup prints on the command line with the selection tools' helper")
pv_layer(PvDetailDesk suite SUBSYSTEM 18 LINKS PvProjectStore PvAttribStore PvJointSchema PvSysStore PvDetailData)
pv_layer(PvLoader suite SUBSYSTEM 19)
pv_layer(DiscRunner suite SUBSYSTEM 19)
pv_layer(DiscRunnerCore suite PART_OF DiscRunner)
pv_layer(PVLeakProbe suite SUBSYSTEM 12)
pv_layer(PVLeakProbe_core suite PART_OF PVLeakProbe)
pv_layer_departure(PVLeakProbe_core PVHeapWatch
  "the leak probe records call stacks and the exception record with the diagnostics library's own types")

# The maker's outside modules and report program, which call into the suite.
foreach(target axis AxisModule PvProjectCmd SheetViewer)
  pv_layer(${target} outside_module)
endforeach()

# The build's tools.
foreach(target pvcodelist pvsections pvsections_source pvsysdata pvresultdb)
  pv_layer(${target} tool)
endforeach()
