#include "section/moment_curvature_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "core/warning_catalogue.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd_factored_loads.h"
#include "model/moment_curvature_report.h"
#include "model/moment_curvature_table.h"
#include "model/pile_section.h"
#include "model/run_file_lists.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"

namespace tarno {
namespace {

constexpr double kCapacityFactors[] = {0.65, 0.70, 0.75};

int32_t Thrust_Count() {
  const int32_t n = g_SectionWork.i_Section_Thrust_Count;
  return n < 0 ? 0 : (n > kMaxSectionThrusts ? kMaxSectionThrusts : n);
}

bool First_Section() { return g_Pile.i_Current_Section == 1; }

// The count line of the load cases' thrusts, and under it the number of thrusts that
// the push-over and buckling analyses added to the section's curves.
void Write_Thrust_Count_Line(std::string_view text) {
  const int32_t added = std::clamp(g_CurveThrusts.i_Number_of_Study_Thrusts, 0, Thrust_Count());
  Write w(report());
  w.nl(2).a(text).i(Thrust_Count() - added);
  if (added > 0) w.nl().a("Number of Axial Thrust Force Values Added for Push-over and Buckling Analyses = ").i(added);
  w.nl();
}

// The value of column code at point i of curve j; false for a code without a number.
bool Column_Value(int32_t code, int32_t i, int32_t j, double& v) {
  const SectionCurveWork& c = g_SectionCurves;
  switch (code) {
    case kColumnCurvature: v = c.rd_Sec_Curvature(i, j); return true;
    case kColumnMoment: v = c.rd_Sec_Moment(i, j); return true;
    case kColumnStiffness: v = c.rd_Sec_EI(i, j); return true;
    case kColumnNADepth: v = c.rd_Sec_NA_Depth(i, j); return true;
    case kColumnCompStrain: v = c.rd_Sec_Comp_Strain(i, j); return true;
    case kColumnTensionStrain: v = c.rd_Sec_Tension_Face_Strain(i, j); return true;
    case kColumnConcreteStress: v = c.rd_Sec_Max_Concrete_Stress(i, j); return true;
    case kColumnSteelStress: v = c.rd_Sec_Rebar_Stress(i, j); return true;
    case kColumnCasingStress:
    case kColumnPipeStress: v = c.rd_Sec_Casing_Stress(i, j); return true;
    case kColumnCoreStress: v = c.rd_Sec_Core_Stress(i, j); return true;
    default: return false;
  }
}

// Both lines on the report and on the run-message file.
void Write_Notice(const std::string& text) {
  Write_On_Messages_And_Report([&](TextFile& file) { Write(file).nl().a(text).nl(); });
}

// The advice for a report name that is one of the run files.
std::string Name_Files_Solution() {
  if (Names_From_Host())  // tarno names the reports beside the input
    return Wrap_Words(
        "Name with --report, --plot and --messages files other than the moment-curvature reports that tarno writes "
        "beside the input.");
  return Wrap_Words("Name in " + std::string(kCurveNamesList) +
                    " files that can be written and that are none of the four files named in " + kNamesList + ".");
}

// What is wrong with the report name of entry entry of the list, which names the file
// of the earlier entry earlier, and the advice: both names, by their entries for a caller
// of the library. Through the tarno host, whose names differ, the two are links to one
// file beside the input.
std::string Same_Report_Fault(int32_t earlier, int32_t entry) {
  const RunFiles& names = g_RunFiles;
  const auto name = [&](int32_t k) { return std::string(names.s_MvsEI_Report_Name(k).trimmed()); };
  if (Names_From_Host())
    return "is the file of an earlier curve's report as well:\n" + name(earlier) + "\n" + name(entry);
  return "is the file of entry " + std::to_string(earlier) + " as well, which an earlier curve has written:\n" +
         "entry " + std::to_string(earlier) + ": " + name(earlier) + "\nentry " + std::to_string(entry) + ": " +
         name(entry);
}

std::string Same_Report_Solution() {
  if (Names_From_Host())
    return Wrap_Words(
        "Remove the moment-curvature reports beside the input that are links to one another, or move the input "
        "file to another folder (tarno writes the reports beside the input).");
  return Wrap_Words("Name in " + std::string(kCurveNamesList) + " a different file for each curve.");
}

// Runtime error 7 for the file of the curve of section s at thrust j, entry entry of the
// list; fault is what went wrong, with the file's name. Through the tarno host the entry
// is the number in the file's name, and the list is the host's own.
void Stop_File_Error(int32_t s, int32_t j, int32_t entry, std::string_view fault, std::string_view solution) {
  const std::string in_list =
      Names_From_Host() ? "" : "\n(entry " + std::to_string(entry) + " of " + kCurveNamesList + ")";
  Run_File_Error("The moment-curvature report file of Section " + std::to_string(s) + ", axial thrust " +
                     std::to_string(j) + in_list + "\n" + std::string(fault),
                 solution);
}

void Stop_File_Error(int32_t s, int32_t j, int32_t entry, const TextFile& file) {
  Stop_File_Error(s, j, entry, Run_File_Fault(file), Run_File_Advice(file));
}

// Curve j of section s, whose file would be entry entry of the names list, comes after
// the list's last name. The curves after it in the section come after it too: the
// section's first such curve says so for all of them, once, in the report and the
// run-message file, so that a run of thousands of curves beyond the list writes one
// notice per section, not per curve. A list cut at the most names that a run reads
// (kMaxMvsEIReportNames) leaves them without a file that no list could give: each is
// counted in a warning of its own, and through the tarno host, which lists the run's
// files, their total is told to it. A shorter list is the caller's choice (an empty one
// asks for no files) and counts no warning.
void Say_Curves_Without_Name(int32_t s, int32_t j, int32_t entry) {
  const int32_t listed = g_RunFiles.i_Number_of_MvsEI_Report_Names;
  const bool at_limit = listed >= kMaxMvsEIReportNames;
  if (at_limit) Record_Warning(-kWarningCurveWithoutFile);
  if (j > 1 && entry > listed + 1) return;  // said at the section's first such curve
  const int32_t curves = std::max(Thrust_Count() - j + 1, 1);
  const int32_t last = entry + curves - 1;
  const std::string which =
      curves == 1 ? "axial thrust " + std::to_string(j)
                  : "axial thrusts " + std::to_string(j) + " to " + std::to_string(j + curves - 1) + " (" +
                        std::to_string(curves) + " curves)";
  std::string why;
  if (Names_From_Host())  // the user never sees the host's list
    why = "tarno writes at most " + std::to_string(listed) + " moment-curvature report files, and " +
          (curves == 1 ? "this curve comes" : "these curves come") + " after the " + std::to_string(listed) + "th.";
  else
    why = std::string(kCurveNamesList) + " lists " + std::to_string(listed) + " names" +
          (at_limit ? ", the most that a run reads," : ",") +
          (curves == 1 ? " and this curve's file would be entry " + std::to_string(entry)
                       : " and these curves' files would be entries " + std::to_string(entry) + " to " +
                             std::to_string(last)) +
          ".";
  Write_Notice(Wrap_Words("No moment-curvature report file was written for Section " + std::to_string(s) + ", " +
                          which + ": " + why));
  if (at_limit) Tell_Host_Curves_Without_File(last - listed);
}

bool Names_A_Run_File(const std::string& name) {
  const RunFiles& f = g_RunFiles;
  const std::string run_files[4] = {std::string(f.s_Input_File_Name.trimmed()), std::string(f.s_Report_File_Name.trimmed()),
                                    std::string(f.s_Plot_File_Name.trimmed()),
                                    std::string(f.s_Run_Message_File_Name.trimmed())};
  return Is_Run_File(name, run_files);
}

// One record of a moment-curvature report file: moment and curvature, or two zeros when
// either is not a finite number.
void Write_File_Record(TextFile& file, double moment, double curvature) {
  if (!std::isfinite(moment) || !std::isfinite(curvature)) moment = curvature = 0.0;
  Write(file).e(moment, 15, 8).e(curvature, 15, 8);
}

}  // namespace

void Write_Curve_Point_Record(std::string_view label, int32_t s, int32_t j, int32_t i, double moment, double ei,
                              double curvature) {
  PlotRecord()
      .es(moment)
      .es(ei)
      .es(curvature)
      .label(label)
      .i(s)
      .a(", AxLd#=")
      .i(j)
      .a(", CurvPnt#=")
      .i(i);
}

void Write_EI_Only_Thrust_Count(bool some_dropped) {
  const int32_t count = Thrust_Count();
  if (some_dropped)
    Write(report()).nl().a(
        "The following computations were performed only for the axial thrust values in the valid range.");
  Write(report())
      .nl(2)
      .a("Input Axial Thrust Forces:")
      .nl()
      .a("--------------------------")
      .nl(2)
      .a("Number of Axial Thrust Force Values Determined from Input Data = ")
      .i(count)
      .nl();
  if (First_Section()) PlotRecord().i5(count).label("Line 3d : Number of axial thrusts for EI-only computations");
}

// The plot record of section 1 counts every curve that follows it.
void Write_LRFD_Thrust_Count() {
  Write_Thrust_Count_Line("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = ");
  if (First_Section())
    PlotRecord()
        .i5(g_CurveThrusts.i_Number_of_Curve_Thrusts)
        .label("Line 3c : Number of axial thrusts for LRFD analyses");
}

void Write_Conventional_Thrust_Count() {
  Write_Thrust_Count_Line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = ");
  if (First_Section())
    PlotRecord()
        .i5(g_CurveThrusts.i_Number_of_Curve_Thrusts)
        .label("Line 3a : Number of axial thrusts for conventional analysis");
}

void Write_Axial_Thrust_Table() {
  const SectionWorkingSet& w = g_SectionWork;
  Write(report())
      .a("   Number     Axial Thrust Force")
      .nl()
      .t(20)
      .a(g_Labels.s_Label_Sec_Force.trimmed())
      .nl()
      .a("   ------     ------------------");
  for (int32_t j = 1; j <= Thrust_Count(); ++j) Write(report()).i(j, 7).x(9).f(w.rd_Section_Thrust_List(j), 12, 3);
}

void Write_Moment_Curvature_Rows(int32_t j) {
  const MomentCurvatureColumns& columns = g_MCColumns;
  const SectionCurveWork& c = g_SectionCurves;
  if (j < 1 || j > kMaxSectionThrusts) return;
  bool any = false;
  for (int32_t k = 1; k <= kMaxMCColumns; ++k) any = any || columns.i_MC_Column_Code(k) != kColumnEmpty;
  if (!any) return;  // a section without a table heading has no rows
  const int32_t n = c.i_Sec_Num_Points(j) < kMaxMCPoints ? c.i_Sec_Num_Points(j) : kMaxMCPoints;
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t k = 1; k <= kMaxMCColumns; ++k) {
      const int32_t code = columns.i_MC_Column_Code(k);
      double v = 0;
      if (code == kColumnRunMessages) {
        const char messages[] = {c.c_Sec_Msg_Cracked(i, j), c.c_Sec_Msg_Yield(i, j), c.c_Sec_Msg_Tension(i, j)};
        Write(report(), Advance::No).a(std::string_view(messages, 3));
      } else if (Column_Value(code, i, j, v)) {
        Write_Real_Value(v, columns.i_MC_Column_Width);
        Write_Blanks(columns.i_MC_Column_Gap);
      }
    }
    End_Report_Line();
  }
}

void Write_Too_Many_Points_Warning(int32_t j) {
  Write(report())
      .nl()
      .a("Warning: ")
      .i(kMaxMCPoints)
      .a(" values were calculated for moment-curvature for axial thrust ")
      .i(j)
      .a(".")
      .nl(2)
      .a("This usually indicates that the pile is too weak or is under-reinforced,")
      .nl()
      .a("where all reinforcing steel has yielded.")
      .nl()
      .a("The input data should be examined and the amount of steel reinforcement ")
      .nl()
      .a("should be increased if necessary.")
      .nl();
}

void Write_Moment_Curvature_Curve_Output(int32_t s, int32_t j) {
  const MomentCurvatureTable& t = g_MCTable;
  const RunFiles& names = g_RunFiles;
  const bool us = g_SectionWork.i_Section_Units == 1;
  const double kilo = us ? 1000.0 : 1.0;

  // The file of this curve: the next entry of the names list.
  const int32_t entry = ++g_MCFiles.i_MC_Curves_Written;
  TextFile unnamed;  // takes the records of a curve that gets no file
  TextFile* file = &unnamed;
  std::string name;
  if (entry > names.i_Number_of_MvsEI_Report_Names) {
    Say_Curves_Without_Name(s, j, entry);
  } else if (names.s_MvsEI_Report_Name(entry).is_blank()) {
    Write_Notice("No moment-curvature report file was written for Section " + std::to_string(s) + ", axial thrust " +
                 std::to_string(j) + ": entry " + std::to_string(entry) +
                 " of " + kCurveNamesList + "\nis blank or longer than " + std::to_string(kMaxFileNameLength) +
                 " characters.");
  } else {
    name = std::string(names.s_MvsEI_Report_Name(entry).trimmed());
    if (Names_A_Run_File(name)) {
      Stop_File_Error(s, j, entry, "is one of the run files: " + name, Name_Files_Solution());
      return;
    }
    if (const int32_t earlier = Earlier_Curve_Report_Entry(name); earlier > 0) {
      Stop_File_Error(s, j, entry, Same_Report_Fault(earlier, entry), Same_Report_Solution());
      return;
    }
    // Held for the run with the rest of its set (Open_Curve_Report).
    file = &Open_Curve_Report(name, entry);
    if (!file->is_open()) {
      Stop_File_Error(s, j, entry, *file);
      return;
    }
  }

  const int32_t n = t.i_MC_NumPoints(s, j) < kMaxMCPoints ? t.i_MC_NumPoints(s, j) : kMaxMCPoints;
  PlotRecord()
      .i5(n)
      .x10()
      .es(g_SectionWork.rd_Section_Thrust_List(j))
      .es(t.rd_NomMomentCap(s, j) / kilo)
      .label(us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
      .i(s)
      .a(", Thrust ")
      .i(j);
  for (int32_t i = 1; i <= n; ++i) {
    Write_Curve_Point_Record(us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
                             s, j, i, t.rd_MC_Moment(s, j, i), g_SectionCurves.rd_Sec_EI(i, j), t.rd_MC_Curvature(s, j, i));
    Write_File_Record(*file, t.rd_MC_Moment(s, j, i) * kilo, t.rd_MC_Curvature(s, j, i));
  }
  if (file->is_open() && !Finish_Curve_Report(*file)) Stop_File_Error(s, j, entry, *file);
}

void Write_Moment_Capacity_Summary() {
  const SectionWorkingSet& w = g_SectionWork;
  const SectionCurveWork& c = g_SectionCurves;
  const int32_t s = g_Pile.i_Current_Section;
  const int32_t nt = Thrust_Count();
  const bool us = g_Options.IUNITS == 1;
  const std::string dashes(80, '-');
  Write(report())
      .nl(2)
      .a(dashes)
      .nl()
      .a("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section ")
      .i(s)
      .nl()
      .a(dashes)
      .nl();

  if (w.i_Section_Shape == kShapeSteelPipe) {
    Write(report())
        .a("                                            Nominal    ")
        .nl()
        .a("Load               Axial                    Moment     ")
        .nl()
        .a(" No.              Thrust                   Capacity    ")
        .nl()
        .a(us ? "                   kips                     in-kips    "
              : "                    kN                       kN-m      ")
        .nl()
        .a("----         ----------------          ----------------");
    for (int32_t j = 1; j <= nt; ++j) {
      Write(report(), Advance::No).i(j, 3).x(10);
      Write_Real_Value(w.rd_Section_Thrust_List(j), 16);
      Write_Blanks(10);
      Write_Real_Value(c.rd_Sec_Nom_Moment_Cap(j), 16);
      End_Report_Line();
    }
    Write(report())
        .nl()
        .a("Note that the values in the above table are not factored by a strength")
        .nl()
        .a("reduction factor for LRFD.")
        .nl(2)
        .a("The value of the strength reduction factor depends on the provisions of the ")
        .nl()
        .a("LRFD code being followed.")
        .nl(2)
        .a("The above values should be multiplied by the appropriate strength reduction ")
        .nl()
        .a("factor to compute ultimate moment capacity according to the LRFD structural ")
        .nl()
        .a("design standard being followed.")
        .nl(2)
        .nl(2);
    return;
  }

  Write(report())
      .a("Moment values interpolated at maximum compressive strain = 0.003")
      .nl()
      .a("or maximum developed moment if pile fails at smaller strains.")
      .nl(2)
      .a(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.")
      .nl()
      .a("  No.")
      .t(20)
      .a(g_Labels.s_Label_Sec_Force.trimmed())
      .t(41)
      .a(g_Labels.s_Label_Moment_Long.trimmed())
      .t(62)
      .a("Strain")
      .nl()
      .a(" ----         ----------------     ------------------     ------------");
  for (int32_t j = 1; j <= nt; ++j)
    Write(report())
        .i(j, 4)
        .f(w.rd_Section_Thrust_List(j), 22, 3)
        .f(c.rd_Sec_Nom_Moment_Cap(j), 22, 3)
        .f(c.rd_Sec_Capacity_Strain(j), 21, 8);
  Write(report())
      .nl()
      .a("Note that the values of moment capacity in the table above are not ")
      .nl()
      .a("factored by a strength reduction factor (phi-factor).")
      .nl(2)
      .a("In ACI 318, the value of the strength reduction factor depends on whether ")
      .nl()
      .a("the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).")
      .nl(2)
      .a("The above values should be multiplied by the appropriate strength reduction ")
      .nl()
      .a("factor to compute ultimate moment capacity according to ACI 318, Section ")
      .nl()
      .a("9.3.2.2 or the value required by the design standard being followed.")
      .nl(2)
      .a("The following table presents factored moment capacities and corresponding ")
      .nl()
      .a("bending stiffnesses computed for common resistance factor values used for ")
      .nl()
      .a("reinforced concrete sections.");

  Write(report())
      .nl()
      .a("Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.")
      .nl()
      .a("Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ")
      .nl()
      .a(us ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
            : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ")
      .nl()
      .a("-----  ------------  ------------  ------------  ------------  ------------");
  bool first_block = true;
  for (const double phi : kCapacityFactors) {
    if (!first_block) Write(report()).a(" ");
    first_block = false;
    for (int32_t j = 1; j <= nt; ++j) {
      const double mn = c.rd_Sec_Nom_Moment_Cap(j);
      double ei = 0;
      Interpolate_Section_Curve(j, phi * mn, ei, c.rd_Sec_Moment, c.rd_Sec_EI, g_MCTable.i_MC_NumPoints(s, j));
      Write(report(), Advance::No).i(j, 4).t(11).f(phi, 5, 2).x(6);
      Write_Real_Value(mn, 12);
      Write_Blanks(2);
      Write_Real_Value(phi * w.rd_Section_Thrust_List(j), 12);
      Write_Blanks(2);
      Write_Real_Value(phi * mn, 12);
      Write_Blanks(2);
      Write_Real_Value(ei, 12);
      End_Report_Line();
    }
  }
  Write(report()).nl();
}

void Interpolate_Section_Curve(int32_t j, double x, double& y, const CurveTable& xt, const CurveTable& yt, int32_t n) {
  std::array<double, kMaxMCPoints + 1> xw{}, yw{};
  if (n > kMaxMCPoints) n = kMaxMCPoints;
  if (j >= 1 && j <= kMaxSectionThrusts)
    for (int32_t i = 1; i <= n; ++i) {
      xw[static_cast<std::size_t>(i)] = xt(i, j);
      yw[static_cast<std::size_t>(i)] = yt(i, j);
    }
  const auto X = [&](int32_t i) { return xw[static_cast<std::size_t>(i)]; };
  const auto Y = [&](int32_t i) { return yw[static_cast<std::size_t>(i)]; };
  if (n < 2) {  // no segment: the first value (0 for an empty row)
    y = Y(1);
    return;
  }
  int32_t k = 1;
  if (x > X(2)) {
    for (;;) {
      if (k + 2 > n) break;
      ++k;
      if (!(x > X(k + 1))) break;
    }
  }
  if (k + 1 == n) {
    y = Y(n);
    return;
  }
  const double dx = X(k + 1) - X(k);
  y = dx != 0 ? Y(k) + (x - X(k)) * (Y(k + 1) - Y(k)) / dx : Y(k);
}

}  // namespace tarno
