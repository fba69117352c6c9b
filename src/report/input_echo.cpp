/*
 * Writes the input echo of the report: a banner, the run files, the date and time, the title, the
 * program options and the pile structure. For a full analysis it then writes the chapters that the
 * analysis options select, and it ends with cross-checks between data groups. The shared failed
 * state links these steps: once a chapter or check fails, later chapters are skipped and the
 * closing progress line is not written. Each cross-check writes its input error block to both the
 * message file and the report through Stop_On_Error and returns false. The file list splits each
 * run file path into directory, name and extension.
 */
#include "report/input_echo.h"

#include <ctime>
#include <string>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "core/vertical_depth.h"
#include "input/layer_depth_checks.h"
#include "input/read_input_file.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "report/echo_loading.h"
#include "report/echo_lrfd_loads.h"
#include "report/echo_pile_head.h"
#include "report/echo_pile_structure.h"
#include "report/echo_program_options.h"
#include "report/echo_soil_layers.h"
#include "report/replaced_block_note.h"

namespace tarno {
namespace {

// A banner line starting in column 41 - L/2.
void Write_Centred_Banner_Line(std::string_view text) {
  // Example: a 40-character title gives start 21; skipping 20 columns makes the text begin in
  // column 21, centred under the 80-column rule.
  const int start = 41 - static_cast<int>(text.size() / 2);
  Write(report()).x(start - 1).a(text);
}

struct FileLabels {
  std::string_view path;
  std::string_view names[4];
};

constexpr FileLabels kWideLabels = {
    "Path to file locations:",
    {"Name of input data file:", "Name of output report file:", "Name of plot output file:",
     "Name of runtime message file:"}};
constexpr FileLabels kNarrowLabels = {
    "Path to file locations on this computer:",
    {"Name of the input data file:", "Name of the output report file:", "Name of the plot output file:",
     "Name of the runtime message file:"}};

struct RunFileNames {
  SplitPath split[4];
  std::string name[4];  // the file name followed by its extension
};

RunFileNames Split_Run_File_Names() {
  RunFileNames files;
  // The index order (input, report, plot, message) matches the order of both label lists.
  const FixedText<256>* paths[] = {&g_RunFiles.s_Input_File_Name, &g_RunFiles.s_Report_File_Name,
                                   &g_RunFiles.s_Plot_File_Name, &g_RunFiles.s_Run_Message_File_Name};
  for (int k = 0; k < 4; ++k) {
    files.split[k] = Split_File_Path(paths[k]->trimmed());
    // The printed name joins name and extension; the directory stays in split for the path line.
    files.name[k] = std::string(files.split[k].name) + std::string(files.split[k].extension);
  }
  return files;
}

// The path of the input file (drive and directory) and the four names, as the run-time
// message file lists them after its caption.
void Write_Message_File_List(const RunFileNames& files, const FileLabels& labels) {
  Write w(messages());
  // Only the input file's drive and directory are listed, as the single path shown for all four
  // files.
  w.nl().a(labels.path).nl().a(files.split[0].drive).a(files.split[0].directory);
  for (int k = 0; k < 4; ++k) w.nl(2).a(labels.names[k]).nl().a(files.name[k]);
  w.nl(2);
}

void Write_Banner() {
  const std::string rule(80, '=');
  Write(report()).a(rule).nl();
  const std::string title = "Tarno for Windows, Version " + std::string(g_Run.s_Program_Version.trimmed());
  Write_Centred_Banner_Line(title);
  End_Report_Line();
  Write_Centred_Banner_Line("Analysis of Individual Piles and Drilled Shafts");
  Write_Centred_Banner_Line("Subjected to Lateral Loading Using the p-y Method");
  Write(report()).nl().a(rule).nl();
}

void Write_File_List() {
  Write_Section_Heading("Files Used for Analysis");
  const RunFileNames files = Split_Run_File_Names();
  // Wide report: the path label, directory and four names go straight onto the report, and the
  // same list then goes to the message file after its caption.
  if (!g_Options.b_PrintNarrowReport) {
    Write w(report());
    w.a(kWideLabels.path).nl().a(files.split[0].directory);
    for (int k = 0; k < 4; ++k) w.nl(2).a(kWideLabels.names[k]).nl().a(files.name[k]);
    w.nl(2);
    Write(messages()).a("File Path and Names Used for Analysis:");
    Write_Message_File_List(files, kWideLabels);
    return;
  }
  // Narrow report: each path and name goes through Write_Wrapped_Text, so text longer than 80
  // characters continues on further lines.
  Write(messages()).a("File Path and Names Used for Analysis:");
  Write(report()).a(kNarrowLabels.path);
  Write_Wrapped_Text(files.split[0].directory);
  End_Report_Line();
  for (int k = 0; k < 4; ++k) {
    Write(report()).a(kNarrowLabels.names[k]);
    Write_Wrapped_Text(files.name[k]);
    // The first three names get End_Report_Line after them; the fourth does not.
    if (k < 3) End_Report_Line();
  }
  Write_Message_File_List(files, kNarrowLabels);
}

// The cross-checks of the echo, in their order; false after the first that fails.
bool Check_Property_Point_Count() {
  const int32_t n = g_PropertyPoints.i_Number_of_Property_Points;
  // The pile needs at least its head and tip as property points, so a count of 1 is rejected and
  // gets the extra hint about the tip.
  if (n >= 2 && n <= kMaxPropertyPoints) return true;
  Stop_On_Error(Input_Error_Stop(17), {&messages(), &report()}, [n](TextFile& f) {
    Write(f)
        .nl(2)
        .a("**** Input Data Error No. 17 ****")
        .nl(2)
        .a("The number of points to define the pile properties is 2 to 40, not the input value of ")
        .i(n)
        .nl();
    if (n == 1)
      Write(f)
          .a("The number of input values for pile diameter = 1 ")
          .nl()
          .a("Please add the properties for the tip of the pile.")
          .nl();
  });
  return false;
}

// Under a batter, the lines of an error block that say which depth of the tip it gives:
// the vertical depth below the pile head, and the tip's depth along the pile.
void Write_Tip_Vertical_Depth_Lines(TextFile& f, std::string_view indent) {
  // A batter of exactly 0 leaves both lines out, since the vertical depth and the depth along the
  // pile agree.
  if (rd_Pile_Batter == 0) return;
  Write(f).a(indent).a("The tip lies at this vertical depth below the pile head");
  Write(f).a(indent).a(Trim(Tip_Along_Pile_Note())).a(".");
}

bool Check_Soil_Below_Pile_Tip() {
  const int32_t layers = g_Layers.i_Number_of_Layers;
  // The soil reaches the pile where the nodes take their layers: at the tip's vertical
  // depth below the head.
  const double tip = fn_Pile_Tip_Vertical_Depth();
  if (layers < 1 || layers > kMaxLayers) {
    // Without a soil profile there is no lowest layer to compare with.
    Stop_On_Error(Input_Error_Stop(18), {&messages(), &report()}, [tip](TextFile& f) {
      Write(f)
          .a("**** Input Data Error No. 18 ****")
          .nl(2)
          .a("Problem: The input data define no soil layers below the pile head.")
          .nl()
          .a("         The tip of the pile is at ")
          .e(tip, 12, 4)
          .a(".");
      Write_Tip_Vertical_Depth_Lines(f, "         ");
      Write(f).a("Solution: Enter the soil profile in a SOIL LAYERS block.").nl();
    });
    return false;
  }
  // Only the lowest layer's bottom is compared with the tip; a bottom deeper than the tip passes.
  const double bottom = g_Layers.XLayerBottom(layers);
  // A bottom at the tip within a few units in the last place reaches it.
  if (!fn_Above_Pile_Tip(bottom)) return true;
  Stop_On_Error(Input_Error_Stop(18), {&messages(), &report()}, [tip, bottom](TextFile& f) {
    // Two depths that the field of four decimals prints alike get the decimals that tell
    // them apart.
    const int d = field::E_Decimals_Apart(bottom, tip, 4, f.decimal_mark());
    Write(f)
        .a("**** Input Data Error No. 18 ****")
        .nl(2)
        .a("Problem: The depth at the bottom of the lowermost soil layer is ")
        .e(bottom, 8 + d, d)
        .nl()
        .a("         This depth is higher than the tip of the pile at ")
        .e(tip, 8 + d, d)
        .a(".");
    Write_Tip_Vertical_Depth_Lines(f, "         ");
    Write(f).a("Solution: Increase the depth of the soil profile or shorten the pile length.").nl();
  });
  return false;
}

bool Check_Unit_Weight_Starts_At_Ground() {
  const double first = g_SoilProfile.rd_UnitWeight_Depth(1);
  const double ground = rd_Ground_Surface_Depth;
  // Depths grow downward from the pile top. A first point deeper than the ground is error 19 and a
  // shallower one is error 20, so only an exact match with the ground depth passes, with no
  // tolerance.
  if (first > ground) {
    Stop_On_Error(Input_Error_Stop(19), {&messages(), &report()}, [first, ground](TextFile& f) {
      Write(f)
          .a("**** Input Data Error No. 19 ****")
          .nl(2)
          .a("The depth of the first point of the data for effective unit")
          .nl()
          .a("is located at ")
          .f(first, 12, 4)
          .a(" below the top of the pile.")
          .nl()
          .a("The ground surface is located at ")
          .f(ground, 12, 4)
          .a(".")
          .nl()
          .a("The first point for the effective unit weight should be located")
          .nl()
          .a("at the same elevation as the ground surface.")
          .nl();
    });
    return false;
  }
  if (first < ground) {
    Stop_On_Error(Input_Error_Stop(20), {&messages(), &report()}, [first, ground](TextFile& f) {
      Write(f)
          .a("**** Input Data Error No. 20 ****")
          .nl(2)
          .a("Problem:  The first depth of the soil profile is located at ")
          .f(first, 0, 4)
          .nl()
          .a("          below the top of the pile.")
          .nl()
          .a("          The ground surface is elevation is located at ")
          .f(ground, 0, 4)
          .a(".")
          .nl()
          .a("Solution: Correct the input data so that the first depth of the soil profile ")
          .nl()
          .a("          data is be located at the same elevation as the ground surface.")
          .nl();
    });
    return false;
  }
  return true;
}

bool Check_Modifiers_Start_Below_Ground() {
  // Without p-multipliers there is no modifier data to check.
  if (!g_Options.b_UsePYModifiers) return true;
  const double first = g_PYModifiers.rd_PYMod_Depth(1);
  const double ground = rd_Ground_Surface_Depth;
  // A first row at the ground within a few units in the last place starts there.
  if (!fn_Depth_Above(first, ground)) return true;
  Stop_On_Error(Input_Error_Stop(21), {&messages(), &report()}, [first, ground](TextFile& f) {
    const int d = field::E_Decimals_Apart(first, ground, 4, f.decimal_mark());
    Write(f)
        .a("**** Input Data Error No. 21 ****")
        .nl(2)
        .a("Problem:  The depth for the first data for p-multipliers is ")
        .nl()
        .a("          located at ")
        .e(first, 8 + d, d)
        .a(" below the top of the pile.")
        .nl()
        .a("          The ground surface is located at ")
        .e(ground, 8 + d, d)
        .a(".")
        .nl()
        .a("Solution: Correct the input data so that the first depth for ")
        .nl()
        .a("          the p-multiplier data is the same as the elevation as the ")
        .nl()
        .a("          ground surface.")
        .nl();
  });
  return false;
}

bool Check_Number_Of_Cycles() {
  // Only cyclic loading with fewer than 2 cycles fails; a count of 1.5 fails, for example, while
  // static loading is never checked.
  if (!g_Options.b_Loading_Cyclic || !(g_Options.rd_Number_of_Cycles < 2.0)) return true;
  const std::string cycles = Truncated_Integer_Text(g_Options.rd_Number_of_Cycles, 12);
  Stop_On_Error(Input_Error_Stop(22), {&messages(), &report()}, [&cycles](TextFile& f) {
    Write(f)
        .a("**** Input Data Error No. 22 ****")
        .nl(2)
        .a("Loading was specified as cyclic, but the number of cycles of ")
        .nl()
        .a("loading was specified as ")
        .a(cycles)
        .a(" (must range from 2 to 5000).")
        .nl();
  });
  return false;
}

bool Cross_Check_Input() {
  // The property point count is checked in every run. The soil and loading checks run only in a
  // full analysis, in the order shown, and && stops at the first one that returns false.
  if (!Check_Property_Point_Count()) return false;
  if (!fn_Full_Analysis()) return true;
  return Check_Soil_Below_Pile_Tip() && Check_Unit_Weight_Starts_At_Ground() &&
         Check_Modifiers_Start_Below_Ground() && Check_Number_Of_Cycles();
}

// The chapters of a full analysis, in their order, each where the options ask for it. A
// chapter that finds an input error stops the run: the echo ends with its block, and no
// later chapter is written.
void Echo_Lateral_Analysis_Chapters() {
  const AnalysisOptions& o = g_Options;
  // Failed() is tested before each chapter, so a chapter that stops the run keeps all later
  // chapters from being written.
  const auto echo = [](bool wanted, void (*chapter)()) {
    if (wanted && !Failed()) chapter();
  };
  echo(o.b_ComputeKmatrix, Echo_Stiffness_Control_Data);
  echo(o.b_ComputePushover, Echo_Pushover_Control_Data);
  echo(o.b_ComputePileBuckling, Echo_Buckling_Control_Data);
  // Slope and batter, soil layers and distributed loads are echoed in every full analysis. Static
  // and cyclic loading exclude each other, as do LRFD loads and pile-head loading.
  echo(true, Echo_Slope_And_Batter);
  echo(true, Echo_Soil_Layers);
  echo(o.b_UsePYModifiers, Echo_PY_Modifiers);
  echo(o.b_UseSoilMovement_One || o.b_UseSoilMovement_All, Echo_Soil_Movements);
  echo(o.b_Loading_Cyclic, Echo_Cyclic_Loading);
  echo(!o.b_Loading_Cyclic, Echo_Static_Loading);
  echo(true, Echo_Distributed_Loads);
  echo(o.b_UseLRFD, Echo_LRFD_Loads);
  echo(!o.b_UseLRFD, Echo_Pile_Head_Loading);
  echo(o.b_UseTipShear, Echo_Tip_Shear_Curve);
  echo(o.ib_PrintPYCurves == 1, Echo_PY_Output_Depths);
}

}  // namespace

SplitPath Split_File_Path(std::string_view path) {
  SplitPath split;
  const auto slash = path.rfind('/');
  // With no slash the whole path is the name and the directory is empty.
  const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  split.directory = path.substr(0, name_start);
  std::string_view name = path.substr(name_start);
  const auto dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    // Example: "/runs/pile.lp12d" gives directory "/runs/", name "pile" and extension ".lp12", cut
    // to five characters including the dot. A name without a dot gets an empty extension.
    split.extension = name.substr(dot, 5);
    name = name.substr(0, dot);
  }
  // The name is cut to at most 256 characters.
  split.name = name.substr(0, 256);
  return split;
}

void Write_Wrapped_Text(std::string_view text) {
  // The text is held in a 256-character FixedText, so at most four pieces are written: characters
  // from 0, 80, 160 and 240, the last piece at most 16 characters long.
  const FixedText<256> padded(Trim_Right(text));
  const std::string_view all = padded.view();
  Write(report()).a(all.substr(0, 80));
  // The first piece is always written; later pieces only when they hold more than blanks. Example:
  // a 100-character text gives two lines, characters 1 to 80 and 81 to 100.
  for (std::size_t start : {80u, 160u}) {
    const std::string_view piece = all.substr(start, 80);
    if (!Trim_Right(piece).empty()) Write(report()).a(piece);
  }
  const std::string_view last = Trim_Right(all.substr(240));
  if (!last.empty()) Write(report()).a(last);
}

void Write_Report_Header() {
  Write_Banner();
  Write_File_List();
}

AnalysisDateTime Local_Date_Time() {
  // Runs of the engine are serialised, so the shared result of localtime is safe here.
  const std::time_t now = std::time(nullptr);
  const std::tm* t = std::localtime(&now);
  AnalysisDateTime when;
  // If localtime fails, the result stays all zero, and its month 0 makes Write_Analysis_Date_Time
  // write only the heading.
  if (t == nullptr) return when;
  when.year = t->tm_year + 1900;
  when.month = t->tm_mon + 1;
  when.day = t->tm_mday;
  when.hour = t->tm_hour;
  when.minute = t->tm_min;
  when.second = t->tm_sec;
  return when;
}

void Write_Analysis_Date_Time() { Write_Analysis_Date_Time(Local_Date_Time()); }

void Write_Analysis_Date_Time(const AnalysisDateTime& when) {
  static constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
  Write_Section_Heading("Date and Time of Analysis");
  if (when.month < 1 || when.month > 12) return;
  const auto two_digits = [](int v) {
    const std::string s = field::I(v, 0);
    // Minutes and seconds get a leading zero, so 5 prints as "05".
    return s.size() < 2 ? "0" + s : s;
  };
  Write(report())
      .x(15)
      .a("Date:  ")
      .a(kMonths[when.month - 1])
      .x(1)
      .i(when.day)
      .a(", ")
      .i(when.year, 4)
      .t(51)
      .a("Time:  ")
      .i(when.hour, 2)
      .a(":")
      .a(two_digits(when.minute))
      .a(":")
      .a(two_digits(when.second))
      .nl(2);
}

void Echo_Problem_Title() {
  Write_Section_Heading("Problem Title");
  Write_Replaced_Block_Note(Read_Title);
  // All five title lines are written, including blank ones.
  for (int k = 1; k <= 5; ++k) Write_Text_Line(g_InputText.s_Title(k).view());
  Write(report()).nl();
}

void Write_Input_Echo() {
  Write(messages()).a("Output of input data begun").nl();
  Write_Report_Header();
  Write_Analysis_Date_Time();
  Echo_Problem_Title();
  Echo_Program_Options();
  Echo_Pile_Structure();
  // A failed pile structure ends the echo here, before any lateral analysis chapter or
  // cross-check.
  if (Failed()) return;
  if (fn_Full_Analysis()) Echo_Lateral_Analysis_Chapters();
  // The closing progress line is written only when no chapter failed and every cross-check passed.
  if (Failed() || !Cross_Check_Input()) return;
  Write(messages()).a("Output of input data completed").nl();
}

}  // namespace tarno
