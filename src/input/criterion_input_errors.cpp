#include "input/criterion_input_errors.h"

#include <cmath>
#include <string_view>

#include "core/error_record.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/units.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/soil_keywords.h"
#include "model/soil_side.h"
#include "model/unit_labels.h"

namespace tarno {
namespace {

// The bound below which a strength or an angle of the criteria counts as none.
constexpr double kNone = 1e-10;

// Writes the block and then what the caller adds, and stops with the error.
void Stop_With_Block(const ErrorStop& stop, std::initializer_list<TextFile*> files, const ErrorLinesWriter& block,
                     const ErrorLinesWriter& after) {
  Stop_On_Error(stop, files, [&](TextFile& file) {
    block(file);
    if (after) after(file);
  });
}

// Errors 85, 86 and 89 of massive rock: a value outside its range.
void Stop_With_Massive_Rock_Value_Error(int32_t n, std::string_view problem, int32_t c, std::string_view value_label,
                                        double value) {
  Stop_On_Error(Stored_Error_Stop(100 + n), {&report(), &messages()}, [&](TextFile& f) {
    Write w(f);
    w.nl(2).a("***** Input Error No. ").i(n).a(" *****").nl(2);
    w.a(problem).i(c).a(".").nl(2);
    w.a(value_label).es(value, 10, 3).nl();
    w.a("Please revise the input data for this layer.").nl();
  });
}

}  // namespace

bool Zero_Cohesion(double cohesion) { return cohesion < kNone; }

bool Zero_Friction_Angle(double phi_radians) { return phi_radians < kNone; }

bool Slope_Reaches_Friction_Angle(double slope_radians, double phi_radians) {
  const double ct = std::cos(std::fabs(slope_radians));
  const double cp = std::cos(phi_radians);
  return ct * ct - cp * cp < kNone;
}

void Stop_On_API_Sand_Zero_Friction_Angle(int32_t c) {
  Stop_On_Error(Input_Error_Stop(1), {&messages(), &report()}, [c](TextFile& file) {
    Write(file)
        .a("**** Input Data Error No. 1 ****")
        .nl(2)
        .a("An error was detected in the input data when computing a p-y.")
        .nl()
        .a("curve using the API sand criteria for layer ")
        .i(c)
        .a(".")
        .nl(2)
        .a("Problem:  A zero was input for the friction angle for sand.")
        .nl(2)
        .a("Solution:  Check the friction angle values and revise the ")
        .nl()
        .a("data to correct this problem.")
        .nl();
  });
}

void Stop_On_API_Sand_Slope(int32_t c, double phi_degrees) {
  Stop_On_Error(Input_Error_Stop(2), {&messages(), &report()}, [&](TextFile& file) {
    Write(file)
        .a("**** Input Data Error No. 2 ****")
        .nl(2)
        .a("An error was detected in the input data when computing a p-y curve using the ")
        .nl()
        .a("API criteria for sand for layer ")
        .i(c)
        .a(".")
        .nl(2)
        .a("Problem:  The combined angles of pile batter and ground slope can not be ")
        .nl()
        .a("          greater than the internal friction angle of the sand.")
        .nl(2)
        .a("Solution: Set the combined values for pile batter and ground slope angle to ")
        .nl()
        .a("          be less than the angle of friction.")
        .nl();
    Write_Effective_Slope_Lines(file, c, phi_degrees);
  });
}

void Stop_On_Sand_Slope(int32_t c, double phi_degrees) {
  Stop_On_Error(Input_Error_Stop(9), {&messages(), &report()}, [&](TextFile& file) {
    Write(file)
        .a("**** Input Data Error No. 9 ****")
        .nl(2)
        .a("An error was found in the input data when computing a p-y curve using the ")
        .nl()
        .a("Reese sand criteria for layer ")
        .i(c)
        .a(".")
        .nl(2)
        .a("Problem:  The effective slope angle, the ground slope less the pile batter, can ")
        .nl()
        .a("          not be greater than the friction angle of the sand because the slope ")
        .nl()
        .a("          would be unstable.")
        .nl(2)
        .a("Solution: Set the ground slope and the pile batter so that the effective slope ")
        .nl()
        .a("          angle is less than the angle of friction.")
        .nl();
    Write_Effective_Slope_Lines(file, c, phi_degrees);
  });
}

void Stop_On_Sand_Zero_Friction_Angle(const ErrorLinesWriter& after) {
  Stop_With_Block(
      Input_Error_Stop(8), {&messages(), &report()},
      [](TextFile& file) {
        Write(file)
            .a("**** Input Data Error No. 8 ****")
            .nl(2)
            .a("An error was detected in the input data for friction angle.")
            .nl()
            .a("Problem:  Zero was input for the friction angle for a sand when computing ")
            .nl()
            .a("          a p-y curve using the Reese et al. criteria.")
            .nl(2)
            .a("Solution: Check values of soil strength values and revise the input data.")
            .nl();
      },
      after);
}

void Stop_On_Clay_Zero_Cohesion(int32_t criterion) {
  switch (criterion) {
    case kSoftClay: {
      constexpr std::string_view kHead[] = {
          "**** Input Data Error No. 12 ****",
          "",
          "An error was detected that is related to an incompatibility between the input ",
          "data defining soil layering and soil shear strength values when computing a ",
      };
      constexpr std::string_view kTail[] = {
          "",
          "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
          "",
          "Solution:  Please check the depth values for soil layering and soil shear ",
          "strength values and revise the input data.",
          "",
      };
      Stop_On_Error(Input_Error_Stop(12), {&messages(), &report()}, [&](TextFile& file) {
        Write w(file);
        for (std::string_view line : kHead) w.a(line).nl();
        w.a(&file == &messages() ? "p-y curve using the Matlock soft clay criteria."
                                 : "p-y curve using the soft clay criteria.");
        for (std::string_view line : kTail) w.nl().a(line);
      });
      return;
    }
    case kSoftClayWithJ:
      Stop_With_Lines({&messages(), &report()},
                      {"**** Input Data Error No. 71 ****", "",
                       "An error was detected that is related to an incompatibility between the input ",
                       "data defining soil layering and soil shear strength values when computing a ",
                       "p-y curve using the API soft clay criteria.",
                       "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                       "Solution: Please compare the depth values for soil layering and soil shear ",
                       "          strength values and revise the input data.", ""},
                      71);
      return;
    case kStiffClayBelowWater:
      Stop_With_Lines({&report(), &messages()},
                      {"**** Input Data Error No. 14 ****", "",
                       "An error was detected in the input data used to compute p-y curves in ",
                       "stiff clay with free water.", "", "Problem:  A zero was input for the cohesion of a stiff clay. ",
                       "", "Solution:  Check and compare the values of shear strength and revise the ",
                       "input so that the strength values are correct for the soil type specified.", ""},
                      14);
      return;
    case kStiffClayAboveWater:
      Stop_With_Lines({&report(), &messages()},
                      {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                       "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                       "Solution: Please check the values of soil shear strength and revise the input data.", ""},
                      13);
      return;
    case kStiffClayWithK:
      Stop_With_Lines({&messages(), &report()},
                      {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                       "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                       "Solution:  Please check the values of soil shear strength and revise ", "the input data.", ""},
                      13);
      return;
    default:
      return;
  }
}

void Stop_On_Cemented_Silt_Zero_Cohesion(int32_t c, double depth, double cohesion) {
  // The unit texts at their full widths, as the report prints them after its numbers.
  const UnitLabels labels = Unit_Labels_Of(g_Options.IUNITS);
  Stop_On_Error({148, Input_Error_Code(48)}, {&messages(), &report()}, [&](TextFile& file) {
    Write(file)
        .a("**** Input Data Error No. 48 ****")
        .nl(2)
        .a("Problem:  A negative or zero value of cohesion was input for Layer ")
        .i(c)
        .a(",")
        .nl()
        .a("          a soil defined as cemented silt.")
        .nl(2)
        .a("          Layer = ")
        .i(c)
        .a(", Depth = ")
        .f(depth, 0, 3)
        .x(1)
        .a(labels.s_Label_Length.view())
        .a(", c = ")
        .f(cohesion, 0, 4)
        .x(1)
        .a(labels.s_Label_Stress.view())
        .nl(2)
        .a("Solution: Please revise and correct the input data. ")
        .nl()
        .a("          Both cohesion and friction angle should be non-zero for cemented silt.");
  });
}

void Stop_On_Cemented_Silt_Zero_Friction_Angle(const ErrorLinesWriter& after) {
  Stop_With_Block(
      {110, Input_Error_Code(10)}, {&messages(), &report()},
      [](TextFile& file) {
        Write(file)
            .a("**** Input Data Error No. 10 ****")
            .nl(2)
            .a("Problem:  A negative or zero value was input for the friction angle for a silt.")
            .nl(2)
            .a("Solution:  Please revise and correct the input data. ")
            .nl()
            .a("Both cohesion and friction angle must be non-zero for the cemented silt soil.");
      },
      after);
}

void Stop_On_Cemented_Silt_Steeper_Slope(int32_t c, double phi_degrees) {
  Stop_On_Error({223, Runtime_Error_Code(23)}, {&messages(), &report()}, [&](TextFile& file) {
    Write(file)
        .a("**** Runtime Error No. 23 ****")
        .nl(2)
        .a("A runtime error occurred due to the effective slope angle being greater ")
        .nl()
        .a("than the angle of friction for cemented silt for layer ")
        .i(c)
        .a(".")
        .nl(2)
        .a("Problem:  The effective slope angle, the ground slope less the pile batter, can ")
        .nl()
        .a("          not be greater than the angle of friction for cemented silt.")
        .nl(2)
        .a("Solution: Set the ground slope and the pile batter so that the effective slope ")
        .nl()
        .a("          angle is less than the angle of friction, or convert the layer into ")
        .nl()
        .a("          an equivalent strength clay layer.")
        .nl();
    Write_Effective_Slope_Lines(file, c, phi_degrees);
  });
}

void Stop_On_Cemented_Silt_Slope(int32_t c, double phi_degrees) {
  Stop_On_Error({111, Input_Error_Code(11)}, {&messages(), &report()}, [&](TextFile& file) {
    Write(file)
        .a("**** Input Data Error No. 11 ****")
        .nl(2)
        .a("An error was detected in the input data when computing a p-y.")
        .nl()
        .a("curve using the criteria for silt for layer ")
        .i(c)
        .a(".")
        .nl(2)
        .a("Problem:  The effective slope angle, the ground slope less the pile ")
        .nl()
        .a("batter, can not be greater than the internal friction angle of ")
        .nl()
        .a("cohesionless silt.")
        .nl(2)
        .a("Solution:  Set the ground slope and the pile batter so that the ")
        .nl()
        .a("effective slope angle is less than the angle of friction.")
        .nl();
    Write_Effective_Slope_Lines(file, c, phi_degrees);
  });
}

void Write_Effective_Slope_Lines(TextFile& file, int32_t c, double phi_degrees) {
  // The angles in the decimals that tell the effective slope's magnitude from the
  // friction angle it is compared with.
  const int d =
      field::Decimals_Apart(std::fabs(rd_Effective_Slope_Degrees), phi_degrees, 2, false, file.decimal_mark());
  Write w(file);
  w.a("In this case, for layer ").i(c).a(" the effective slope angle is ").f(rd_Effective_Slope_Degrees, 0, d);
  w.a(" degrees: the").nl();
  w.a("ground slope angle of ").f(rd_Ground_Slope_Degrees, 0, d).a(" degrees less the pile batter angle of ");
  w.f(rd_Pile_Batter_Degrees, 0, d).nl();
  w.a("degrees. Its magnitude reaches or exceeds the friction angle of ").f(phi_degrees, 0, d).a(" degrees.").nl(2);
  w.a("The friction angle of this soil must be higher than the effective slope").nl();
  w.a("angle in order to run.");
}

bool RQD_Allowed(double rqd) {
  if (rqd >= 0 && rqd <= 100) return true;
  Stop_On_Error(Input_Error_Stop(49), {&messages(), &report()}, [rqd](TextFile& f) {
    Write(f)
        .a("**** Input Data Error No. 49 ****")
        .nl(2)
        .a("Problem:  The interpolated value of RQD used for p-y curves in weak rock ")
        .nl()
        .a("was found to be invalid because it was either less than zero or more than ")
        .nl()
        .a("100 percent.")
        .nl(2)
        .a("Solution:  Check your input data and revise in the data for RQD.")
        .nl(2)
        .a("The interpolated value of RQD = ")
        .es(rqd, 12, 4)
        .a(" %")
        .nl();
  });
  return false;
}

bool Poissons_Ratio_Allowed(int32_t c, double nu) {
  if (nu <= 0) {
    Stop_With_Massive_Rock_Value_Error(85,
                                       "The interpolated value for Poisson's ratio is less than or equal to zero for "
                                       "layer ",
                                       c, "Interpolated value of Poisson's ratio = ", nu);
    return false;
  }
  if (nu >= 0.5) {
    Stop_With_Massive_Rock_Value_Error(86,
                                       "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for "
                                       "layer ",
                                       c, "Interpolated value of Poisson's ratio = ", nu);
    return false;
  }
  return true;
}

bool Rock_Mass_Modulus_Allowed(int32_t c, double em) {
  if (!(em < 0)) return true;
  Stop_With_Massive_Rock_Value_Error(89, "The interpolated value for rock mass modulus is less than zero for layer ", c,
                                     "Interpolated value of rock mass modulus = ", em);
  return false;
}

void Stop_On_Massive_Rock_Moduli_Zero() {
  Stop_On_Error(Stored_Error_Stop(182), {&report(), &messages()}, [](TextFile& f) {
    Write(f)
        .a("**** Input Data Error No. 82 ****")
        .nl(2)
        .a(&f == &report() ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                           : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ")
        .nl()
        .a("          for massive rock properties are both equal to zero.")
        .nl(2)
        .a("Solution: Correct the input data so that the input data for either Option ")
        .nl()
        .a("          1 or 2 input is valid.");
  });
}

}  // namespace tarno
