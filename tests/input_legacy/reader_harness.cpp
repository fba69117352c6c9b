/*
 * Runs one input reader on a text held in memory and turns the global model into comparable text,
 * for the tests of the readers. Read_Text first runs an empty analysis so the code constants and
 * the soil keyword table are set. It then resets the model to a fresh process's state, keeping
 * that table, and lets an optional hook adjust the state. It writes the text to a temporary file,
 * opens the input, report and messages files, calls the reader and returns the error number with
 * the lines of the report and message files. Capture_Model_State flattens the global records
 * through StateCapture into a map of names to values, keeping only values that are not zero, false
 * or blank. State_Differences compares two such maps name by name.
 */
#include "input_legacy/reader_harness.h"

#include <cstdio>
#include <stdexcept>
#include <type_traits>

#include "core/run_files.h"
#include "input/input_file.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/tip_shear.h"
#include "support/fresh_engine_state.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

// The model state of a fresh process, but for the soil keyword table that every run
// builds first and the readers look their criteria up in.
void Reset_Model_State() {
  // The reset clears the keyword table, so it is copied first and restored after; without it the
  // readers would find no criterion to look an index up in.
  const auto keywords = s_Soil_Keyword;
  Reset_Engine_To_Fresh_Process();
  s_Soil_Keyword = keywords;
}

// Writes each value it is given into the caller's map. Zero, false and blank values are not
// written, so a field holding zero and a field never set look the same, and State_Differences
// shows both as "(unset)".
class StateCapture {
 public:
  explicit StateCapture(ModelState& values) : values_(values) {}

  void Add(const std::string& name, double v) {
    // Skipping zero keeps the map to the values a file actually set; it also means a read that
    // stores 0.0 leaves no trace.
    if (v == 0) return;
    char text[40];
    // %.17g prints enough digits for the text to give back the same double, so 0.0005 appears as
    // 0.00050000000000000001, the form the earlier-generation tests compare against; 40 characters
    // hold any such number.
    std::snprintf(text, sizeof text, "%.17g", v);
    values_[name] = text;
  }
  void Add(const std::string& name, int32_t v) {
    if (v != 0) values_[name] = std::to_string(v);
  }
  void Add(const std::string& name, bool v) {
    if (v) values_[name] = "true";
  }
  template <std::size_t N>
  void Add(const std::string& name, const FixedText<N>& v) {
    // Texts are stored trimmed and in quotes, so a value of spaces alone is never recorded and a
    // value with inner spaces stays readable in a difference line.
    if (!v.is_blank()) values_[name] = "\"" + std::string(v.trimmed()) + "\"";
  }
  void Add(const std::string& name, const PileSection& s);
  void Add(const std::string& name, const PYOutputDepth& d);

  // Walks every index from Lo to Hi inclusive and names each element "name(i)". An arithmetic
  // element equal to zero is skipped here. A record element is always passed on, and its own
  // overload then drops its zero fields, so "Sections(1).rd_Section_Length" appears only when that
  // length is not zero.
  template <class T, long Lo, long Hi>
  void Add(const std::string& name, const Table<T, Lo, Hi>& t) {
    for (long i = Lo; i <= Hi; ++i)
      if (Is_Set(t(i))) Add(name + "(" + std::to_string(i) + ")", t(i));
  }
  // The two-index form names each element "name(i,j)", walking the second index fastest, so row 1
  // of rd_UserPY_p gives "UserPY.rd_UserPY_p(1,0)", "(1,1)" and so on.
  template <class T, long Lo1, long Hi1, long Lo2, long Hi2>
  void Add(const std::string& name, const Table2<T, Lo1, Hi1, Lo2, Hi2>& t) {
    for (long i = Lo1; i <= Hi1; ++i)
      for (long j = Lo2; j <= Hi2; ++j)
        if (Is_Set(t(i, j))) Add(name + "(" + std::to_string(i) + "," + std::to_string(j) + ")", t(i, j));
  }

 private:
  // True for any arithmetic value that is not zero. Records and fixed texts always return true,
  // because their own Add overloads skip their zero fields or blank text.
  template <class T>
  static bool Is_Set(const T& v) {
    if constexpr (std::is_arithmetic_v<T>)
      return v != T{};
    else
      return true;  // records and texts decide for themselves
  }

  // A reference to the caller's map, so the map must outlive the capture object.
  ModelState& values_;
};

// Needs a std::string named prefix in scope and turns the field name into text: FIELD(s, rd_Bar_X)
// becomes Add(prefix + "rd_Bar_X", s.rd_Bar_X). Inside member functions the Add is the object's
// own. Written as c.FIELD(...) in Capture_Model_State, it expands to c.Add(...).
#define FIELD(record, field) Add(prefix + #field, record.field)

// Each field is named after the section's own name and a dot, so every field of a section in a
// table appears under that section's index.
void StateCapture::Add(const std::string& name, const PileSection& s) {
  const std::string prefix = name + ".";
  FIELD(s, rd_Section_Length);
  FIELD(s, rd_Section_Width);
  FIELD(s, rd_Section_Depth);
  FIELD(s, rd_Section_Diameter);
  FIELD(s, rd_Corner_Chamfer);
  FIELD(s, rd_Section_Top_Depth);
  FIELD(s, rd_Section_Bottom_Depth);
  FIELD(s, rd_Casing_Fy);
  FIELD(s, rd_Casing_E);
  FIELD(s, rd_Casing_Wall);
  FIELD(s, rd_Core_OD);
  FIELD(s, rd_Core_Wall);
  FIELD(s, rd_Void_Diameter);
  FIELD(s, rd_Core_Fy);
  FIELD(s, rd_Core_E);
  FIELD(s, rd_Rebar_Fy);
  FIELD(s, rd_Steel_E);
  FIELD(s, rd_Bar_Diameter_Circle);
  FIELD(s, rd_Bar_Area_Circle);
  FIELD(s, rd_Rebar_Cover);
  FIELD(s, rd_Strand_fpu);
  FIELD(s, rd_Strand_Area);
  FIELD(s, rd_Strand_Cover);
  FIELD(s, rd_Bar_Diameter);
  FIELD(s, rd_Bar_Area);
  FIELD(s, rd_Bar_X);
  FIELD(s, rd_Bar_Y);
  FIELD(s, rd_Rebar_Cage_Offset);
  FIELD(s, rd_Concrete_fc);
  FIELD(s, rd_Concrete_Tensile_Override);
  FIELD(s, rd_Max_Aggregate_Size);
  FIELD(s, rd_Concrete_Curve_Strain);
  FIELD(s, rd_Concrete_Curve_Stress);
  FIELD(s, rd_Initial_Prestress_Force);
  FIELD(s, rd_Prestress_Loss_Fraction);
  FIELD(s, rd_Elastic_Depth_Top);
  FIELD(s, rd_Elastic_Depth_Bottom);
  FIELD(s, rd_Flange_Thickness);
  FIELD(s, rd_Web_Thickness);
  FIELD(s, rd_Elastic_E);
  FIELD(s, rd_Elastic_Width_Top);
  FIELD(s, rd_Elastic_Width_Bottom);
  FIELD(s, rd_Elastic_Area_Top);
  FIELD(s, rd_Elastic_Area_Bottom);
  FIELD(s, rd_Elastic_I_Top);
  FIELD(s, rd_Elastic_I_Bottom);
  FIELD(s, rd_Plastic_Moment_Top);
  FIELD(s, rd_Plastic_Moment_Bottom);
  FIELD(s, rd_Shear_Capacity);
  FIELD(s, rd_Shear_Capacity_Bottom);
  FIELD(s, rd_Input_EI);
  FIELD(s, rd_Input_Moment);
  FIELD(s, rd_Input_Thrust);
  FIELD(s, rd_Input_Curvature);
  FIELD(s, rd_Nom_Axial_Capacity_Sec);
  FIELD(s, rd_Nom_Tensile_Capacity_Sec);
  FIELD(s, i_Section_Type);
  FIELD(s, i_Elastic_Shape);
  FIELD(s, i_Number_of_Bars);
  FIELD(s, i_Bars_per_Bundle);
  FIELD(s, i_Number_of_Bundles);
  FIELD(s, i_Bar_Index);
  FIELD(s, i_Number_of_Strands);
  FIELD(s, i_Strand_Type);
  FIELD(s, i_Strand_Size);
  FIELD(s, i_Strand_Pattern);
  FIELD(s, i_Strand_Size_Code);
  FIELD(s, i_Concrete_Curve_Points);
  FIELD(s, i_Input_Num_Thrusts);
  FIELD(s, i_Input_Num_Points);
  FIELD(s, b_Autoposition_Strands);
  FIELD(s, b_FillCoreWithConcrete);
  FIELD(s, b_Input_Concrete_Curve);
  FIELD(s, b_Plastic_Moment_Given);
  FIELD(s, b_Input_M_vs_Curvature);
  FIELD(s, b_UserBendingInput);
  FIELD(s, b_Input_M_vs_EI);
  FIELD(s, b_Rebar_Same_As_Above);
  FIELD(s, b_Rebar_In_Circle);
  FIELD(s, b_Section_Tapered);
  FIELD(s, b_Default_Tensile_Strength);
}

// The same walk for one depth of printed p-y curves; it is reached through the table overload for
// each entry of PYOutputDepths.
void StateCapture::Add(const std::string& name, const PYOutputDepth& d) {
  const std::string prefix = name + ".";
  FIELD(d, rd_PYOut_Depth);
  FIELD(d, rd_PYOut_y);
  FIELD(d, i_PYOut_Num_y);
  FIELD(d, i_PYOut_Spare);
}

}  // namespace

ModelState Capture_Model_State() {
  ModelState values;
  StateCapture c(values);
  // Not const: it is reassigned before each group of records below, and FIELD reads it under this
  // exact name.
  std::string prefix = "Options.";
  const AnalysisOptions& o = g_Options;
  c.FIELD(o, IUNITS);
  c.FIELD(o, b_UseLRFD);
  c.FIELD(o, i_Analysis_Type);
  c.FIELD(o, b_Loading_Cyclic);
  c.FIELD(o, rd_Number_of_Cycles);
  c.FIELD(o, b_UsePYModifiers);
  c.FIELD(o, i_Num_PYMod_Rows);
  c.FIELD(o, b_UseTipShear);
  c.FIELD(o, b_UseDistributedLoading_One);
  c.FIELD(o, b_UseDistributedLoading_All);
  c.FIELD(o, b_UseSoilMovement_One);
  c.FIELD(o, b_UseSoilMovement_All);
  c.FIELD(o, b_ComputeKmatrix);
  c.FIELD(o, b_ComputePushover);
  c.FIELD(o, b_ComputePileBuckling);
  c.FIELD(o, i_NumberPileIncrements);
  c.FIELD(o, i_IterationsLimit);
  c.FIELD(o, rd_MaxDeflectionLimit);
  c.FIELD(o, rd_ConvergenceTolerance);
  c.FIELD(o, ib_PrintPYCurves);
  c.FIELD(o, b_PrintPYCurves);
  c.FIELD(o, b_PrintSummaryOnly);
  c.FIELD(o, b_PrintFullReport);
  c.FIELD(o, i_Printing_Increment);
  c.FIELD(o, b_PrintNarrowReport);
  c.FIELD(o, b_ComputeShearCapacity);
  c.FIELD(o, b_ComputeInteraction);
  c.FIELD(o, i_Interaction_Code);

  // Single values and whole tables passed by name rather than through FIELD take no group prefix.
  c.Add("Title", g_InputText.s_Title);
  c.Add("Sections", g_Sections);
  prefix = "Pile.";
  c.FIELD(g_Pile, i_Number_of_Sections);
  c.FIELD(g_Pile, i_Current_Section);
  c.FIELD(g_Pile, rd_Pile_Length);

  prefix = "PropertyPoints.";
  const PilePropertyPoints& pp = g_PropertyPoints;
  c.FIELD(pp, i_Number_of_Property_Points);
  c.FIELD(pp, rd_Point_Depth);
  c.FIELD(pp, rd_Point_Diameter);
  c.FIELD(pp, rd_Point_Width2);
  c.FIELD(pp, rd_Point_I);
  c.FIELD(pp, rd_Point_E);
  c.FIELD(pp, rd_Point_Area);

  prefix = "Layers.";
  const SoilLayers& l = g_Layers;
  c.FIELD(l, i_Number_of_Layers);
  c.FIELD(l, i_SoilLayer_py_Type);
  c.FIELD(l, XLayerTop);
  c.FIELD(l, XLayerBottom);
  c.FIELD(l, rd_k_Top);
  c.FIELD(l, rd_k_Bottom);
  // A plain global rather than a record field, so it is added under its own name; a ground surface
  // at depth 0.0 is recorded as unset.
  c.Add("Ground_Surface_Depth", rd_Ground_Surface_Depth);

  prefix = "Soil.";
  const SoilPropertyProfile& p = g_SoilProfile;
  c.FIELD(p, i_Num_SoilData_Points);
  c.FIELD(p, i_Num_UnitWeight_Points);
  c.FIELD(p, rd_SoilData_Depth);
  c.FIELD(p, rd_UnitWeight_Depth);
  c.FIELD(p, rd_Gamma_Eff);
  c.FIELD(p, rd_Cohesion);
  c.FIELD(p, rd_Friction_Angle);
  c.FIELD(p, rd_Epsilon50);
  c.FIELD(p, rd_J_Factor);
  c.FIELD(p, rd_RQD);
  c.FIELD(p, rd_k_rm);
  c.FIELD(p, rd_SPT_N);
  c.FIELD(p, rd_CPT_qc);
  c.FIELD(p, rd_DMT_Modulus);
  c.FIELD(p, rd_PMT_Modulus);
  c.FIELD(p, rd_Elastic_Subgrade);
  c.FIELD(p, rd_Residual_Strength);
  c.FIELD(p, rd_HB_qu);
  c.FIELD(p, rd_HB_GSI);
  c.FIELD(p, rd_HB_mi);
  c.FIELD(p, rd_Poisson_Ratio);
  c.FIELD(p, rd_Intact_Rock_Modulus);
  c.FIELD(p, rd_RockMass_Modulus);
  c.FIELD(p, i_Field_Test_Type);
  c.FIELD(p, i_HB_Rock_Type);

  prefix = "UserPY.";
  c.FIELD(g_UserPY, i_UserPY_NumPoints);
  c.FIELD(g_UserPY, rd_UserPY_p);
  c.FIELD(g_UserPY, rd_UserPY_y);

  prefix = "LoadCases.";
  const LoadCase& lc = g_LoadCases;
  c.FIELD(lc, i_Number_of_Load_Cases);
  c.FIELD(lc, i_Load_Type);
  c.FIELD(lc, rd_Load_Condition_1);
  c.FIELD(lc, rd_Load_Condition_2);
  c.FIELD(lc, rd_Axial_Thrust_Force);
  c.FIELD(lc, b_Compute_Top_y_vs_Length);

  prefix = "DistLoads.";
  c.FIELD(g_DistLoads, i_DistLoad_Num_Points);
  c.FIELD(g_DistLoads, rd_DistLoad_Depth);
  c.FIELD(g_DistLoads, rd_DistLoad_Value);

  prefix = "AxialThrusts.";
  c.FIELD(g_AxialThrusts, i_Number_of_Unique_Axial_Thrusts);
  c.FIELD(g_AxialThrusts, rd_Unique_Axial_Thrust);

  prefix = "SoilMovements.";
  c.FIELD(g_SoilMovements, i_SoilMove_NumPoints);
  c.FIELD(g_SoilMovements, rd_SoilMove_Depth);
  c.FIELD(g_SoilMovements, rd_SoilMove_Value);

  prefix = "PYModifiers.";
  c.FIELD(g_PYModifiers, rd_PYMod_Depth);
  c.FIELD(g_PYModifiers, rd_PYMod_pMult);
  c.FIELD(g_PYModifiers, rd_PYMod_yMult);

  prefix = "PYOutput.";
  c.FIELD(g_PYOutputDepths, i_Num_PY_Output_Depths);
  c.FIELD(g_PYOutputDepths, PYOutputDepths);

  c.Add("Ground_Slope", rd_Ground_Slope);
  c.Add("Pile_Batter", rd_Pile_Batter);
  c.Add("Effective_Slope", rd_Effective_Slope);

  prefix = "TipShear.";
  c.FIELD(g_TipShear, i_Num_TipShear_Points);
  c.FIELD(g_TipShear, rd_TipShear_y);
  c.FIELD(g_TipShear, rd_TipShear_V);

  prefix = "LrfdLoads.";
  const LrfdLoadGroup& lg = g_LrfdLoads;
  c.FIELD(lg, i_Number_of_LRFD_Loads);
  c.FIELD(lg, i_LRFD_Load_Type);
  c.FIELD(lg, rd_LRFD_Horiz_Force);
  c.FIELD(lg, rd_LRFD_Moment);
  c.FIELD(lg, rd_LRFD_Axial_Force);
  c.FIELD(lg, i_LRFD_Num_Dist_Points);
  c.FIELD(lg, rd_LRFD_Dist_Depth);
  c.FIELD(lg, rd_LRFD_Dist_Load);

  prefix = "LrfdCombinations.";
  const LrfdCombination& lk = g_LrfdCombinations;
  c.FIELD(lk, i_Number_of_LRFD_Combinations);
  c.FIELD(lk, rd_LRFD_Load_Factor);
  c.FIELD(lk, rd_LRFD_Moment_Resistance_Factor);
  c.FIELD(lk, rd_LRFD_Shear_Resistance_Factor);
  c.FIELD(lk, s_LRFD_Combination_Name);

  prefix = "Stiffness.";
  const StiffnessControl& k = g_StiffnessControl;
  c.FIELD(k, i_Kmatrix_Method);
  c.FIELD(k, i_Kmatrix_Num_Points);
  c.FIELD(k, i_Kmatrix_Distribution);
  c.FIELD(k, rd_Kmatrix_Max_Deflection);
  c.FIELD(k, rd_Kmatrix_Max_Rotation);

  prefix = "Pushover.";
  const PushoverControl& po = g_PushoverControl;
  c.FIELD(po, i_PO_Fixity);
  c.FIELD(po, i_PO_Distribution);
  c.FIELD(po, i_PO_Num_Points);
  c.FIELD(po, rd_PO_Max_Deflection);
  c.FIELD(po, rd_PO_Min_Deflection);
  c.FIELD(po, rd_PO_User_Deflection);
  c.FIELD(po, rd_PO_Axial_Thrust);

  prefix = "Buckling.";
  const BucklingControl& b = g_BucklingControl;
  c.FIELD(b, i_Buckling_Fixity);
  c.FIELD(b, i_Buckling_Num_Loads);
  c.FIELD(b, rd_Buckling_Head_Shear_Input);
  c.FIELD(b, rd_Buckling_Head_Moment_Input);
  c.FIELD(b, rd_Buckling_Head_Slope_Input);
  c.FIELD(b, rd_Buckling_Head_Rot_Stiffness_Input);
  c.FIELD(b, rd_Buckling_Max_Compression);

  // Recorded last and only when not zero, so count("Error_Number") == 0 tells a test that the read
  // ended without error.
  c.Add("Error_Number", i_Error_Number);
  return values;
}

#undef FIELD

// Returns one line "name: value in a | value in b" for each name whose value differs, with
// "(unset)" for a side that lacks the name. An example is "Soil.rd_k_rm(1): 0.00050000000000000001
// | (unset)". Names starting with any ignored prefix are passed over. An empty result means the
// two states agree.
std::vector<std::string> State_Differences(const ModelState& a, const ModelState& b,
                                           std::initializer_list<std::string_view> ignored) {
  // A plain starts-with test, so the prefix "Options." drops every options field and an empty
  // prefix would drop every name.
  const auto is_ignored = [&ignored](const std::string& name) {
    for (std::string_view prefix : ignored)
      if (name.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  };
  std::vector<std::string> differences;
  const auto value = [](const ModelState& s, const std::string& name) {
    const auto it = s.find(name);
    return it == s.end() ? std::string("(unset)") : it->second;
  };
  // The map serves as a sorted set of the names in either state, so the differences come out in
  // name order whichever state holds a name.
  std::map<std::string, bool> names;
  for (const auto& [name, v] : a) names[name] = true;
  for (const auto& [name, v] : b) names[name] = true;
  for (const auto& [name, unused] : names) {
    if (is_ignored(name)) continue;
    const std::string va = value(a, name);
    const std::string vb = value(b, name);
    if (va != vb) differences.push_back(name + ": " + va + " | " + vb);
  }
  return differences;
}

// Reads a named file from the earlier generations' fixture folder under the test data directory.
std::string Legacy_Fixture(const std::string& name) {
  return Read_File(std::string(TARNO_TEST_DATA_DIR) + "/input_legacy/fixtures/" + name);
}

// The reader sees only the globals and the opened files. The hook runs between the reset and the
// read, and skip_header decides whether the harness or the reader consumes the first line.
ReadResult Read_Text(Reader reader, const std::string& text, bool skip_header, void (*prepare)()) {
  // A run of an empty analysis sets what every run sets first: the code constants and
  // the soil keyword table.
  EngineRun setup;
  // This run sets the constants and the keyword table as any run does. Its other leftovers are
  // wiped by the reset that follows, so each read starts from the same state whatever was read
  // before.
  setup.Run("TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nEND\n");
  Reset_Model_State();
  // Runs after the reset so its changes reach the reader. For example, a test sets XLayerTop(1) to
  // 3.0 to show that a first block of no layers ignores a value left by an earlier call.
  if (prepare != nullptr) prepare();
  // Each call writes to a fresh temporary directory, so reports and messages from different reads
  // never mix.
  TempDir dir;
  Write_File(dir / "file.inp", text);
  ReadResult r;
  // Any file that fails to open ends the test with an exception naming the directory, rather than
  // running the reader without its files.
  if (!input().Open((dir / "file.inp").string()) || !report().Open((dir / "file.report").string(), '.') ||
      !messages().Open((dir / "file.messages").string(), '.'))
    throw std::runtime_error("the reader's files cannot be opened in " + dir.path().string());
  // The header line is read here for the current-format readers; the earlier-generation tests
  // leave this false so their readers start at the first line.
  if (skip_header) Read_Header_Line();
  reader();
  // Taken straight after the reader returns, before closing the files.
  r.error = i_Error_Number;
  // All three files are closed before the report and messages are read back, so the lines returned
  // are those the reader wrote.
  input().Close();
  report().Close();
  messages().Close();
  r.report = Read_Lines(dir / "file.report");
  r.messages = Read_Lines(dir / "file.messages");
  return r;
}

}  // namespace tarno::test
