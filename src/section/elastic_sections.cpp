#include "section/elastic_sections.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/angles.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/plot_record.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
#include "pile/pile_properties.h"

namespace tarno {
namespace {

constexpr double kSmallestMoment = 9.9999e-99;  // smaller moments are stored as 0

// Labels of the plot records of one kind of section, US customary and SI.
struct CurveLabels {
  std::string_view count;
  std::string_view curve_us, curve_si;
  std::string_view point_us, point_si;
  std::string_view point_number;
};

constexpr CurveLabels kElasticLabels = {
    "Line 3e : Number of axial thrusts for elastic section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at "
    "top of section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top "
    "of section",
    "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    ", CurvPnt#=",
};

constexpr CurveLabels kElasticPlasticLabels = {
    "Line 3f : Number of axial thrusts for elastic-plastic section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section",
    "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    ", Pnt#=",
};

double Stored_Moment(double m) { return std::fabs(m) < kSmallestMoment ? 0.0 : m; }

// Fills the 150 points of every curve of section k from point(i, curvature, moment, ei)
// in the solver's units (pounds or kN), stores them in table units (US: divided by 1000)
// with the last moment as the nominal capacity, and writes the plot records. point is
// a function of i alone.
template <class Point>
void Store_Curves(int32_t k, const CurveLabels& labels, Point point) {
  const SectionWorkingSet& w = g_SectionWork;
  MomentCurvatureTable& t = g_MCTable;
  const bool us = w.i_Section_Units == 1;
  const double kilo = us ? 1000.0 : 1.0;
  int32_t curves = w.i_Section_Thrust_Count;
  if (curves < 0) curves = 0;
  if (curves > kMaxSectionThrusts) curves = kMaxSectionThrusts;
  if (k == 1) PlotRecord().i5(curves).label(labels.count);
  for (int32_t j = 1; j <= curves; ++j) {
    for (int32_t i = 1; i <= kMaxMCPoints; ++i) {
      double curvature = 0, moment = 0, ei = 0;
      point(i, curvature, moment, ei);
      t.rd_MC_Curvature(k, j, i) = curvature;
      t.rd_MC_Moment(k, j, i) = moment / kilo;
      if (i == 1) t.rd_MC_Initial_EI(k, j) = ei / kilo;
    }
    t.i_MC_NumPoints(k, j) = kMaxMCPoints;
    t.rd_NomMomentCap(k, j) = t.rd_MC_Moment(k, j, kMaxMCPoints) * kilo;
    PlotRecord()
        .i5(kMaxMCPoints)
        .x10()
        .es(w.rd_Section_Thrust_List(j))
        .es(t.rd_MC_Moment(k, j, kMaxMCPoints))
        .label(us ? labels.curve_us : labels.curve_si);
    // The points once more, with the stiffness of each, which the table keeps at the
    // first point alone.
    for (int32_t i = 1; i <= kMaxMCPoints; ++i) {
      double curvature = 0, moment = 0, ei = 0;
      point(i, curvature, moment, ei);
      PlotRecord()
          .es(moment / kilo)
          .es(ei / kilo)
          .es(curvature)
          .label(us ? labels.point_us : labels.point_si)
          .i(k)
          .a(", AxLd#=")
          .i(j)
          .a(labels.point_number)
          .i(i);
    }
  }
}

// The nodes of section k exist only once a lateral analysis has laid out the pile.
bool Section_Has_Nodes(int32_t k) {
  if (!fn_Nonlinear_Bending()) return false;
  const PileNodeTable& nodes = g_Nodes;
  const int32_t top = nodes.i_TopNodeOfSection(k);
  const int32_t bottom = nodes.i_BottomNodeOfSection(k);
  return top >= 1 && top <= bottom && bottom <= nodes.i_Number_of_Nodes && bottom <= kMaxNodes;
}

// The moment of inertia at the top of section k as its nodes take it: the closed form of
// its top dimensions where the section takes its values from its dimensions, which its
// top property point holds; else the input's.
double Top_Inertia(int32_t k) {
  const PileSection& sec = g_Sections(k);
  return fn_Shape_From_Dimensions(sec) ? g_PropertyPoints.rd_Point_I(2 * k - 1) : sec.rd_Elastic_I_Top;
}

// Moment and shear capacity and bending stiffness of the nodes of elastic-plastic
// section k, from its top and bottom values. The yield stress is that of the top, the
// plastic moment over the section modulus there. A section that takes its values from its
// dimensions gives each node the moment of inertia that the pile analysis takes at its
// depth, of which its bending stiffness and its moment capacity follow.
void Set_Node_Capacities(int32_t k) {
  const PileSection& sec = g_Sections(k);
  PileNodeTable& nodes = g_Nodes;
  const PilePropertyPoints& pp = g_PropertyPoints;
  const double xt = sec.rd_Section_Top_Depth;
  const double xb = sec.rd_Section_Bottom_Depth;
  const double length = sec.rd_Section_Length;
  // The value at depth x on the line through the top and bottom values.
  const auto along = [&](double top, double bottom, double x) {
    return length != 0 ? bottom + (bottom - top) / length * (x - xb) : top;
  };
  const double e = sec.rd_Elastic_E;
  const double it = Top_Inertia(k);
  const double mt = sec.rd_Plastic_Moment_Top;
  const double vt = sec.rd_Shear_Capacity;
  const double vb = sec.b_Section_Tapered ? sec.rd_Shear_Capacity_Bottom : vt;
  const double width_t = sec.rd_Elastic_Width_Top, width_b = sec.rd_Elastic_Width_Bottom;
  const double depth_t = sec.rd_Elastic_Depth_Top, depth_b = sec.rd_Elastic_Depth_Bottom;
  const int32_t shape = sec.i_Elastic_Shape;
  const bool from_dimensions = fn_Shape_From_Dimensions(sec);

  // Yield stress of the top section: the plastic moment at the top over its section modulus.
  double fibre = 0;
  if (shape == kShapeRectangular) fibre = 0.5 * depth_t;
  if (shape == kShapeCircular || shape == kShapeCircularPipe || shape == kShapeEmbeddedPole) fibre = 0.5 * width_t;
  const double sigma = it != 0 ? mt * fibre / it : 0.0;
  // Moment of inertia over half the depth, for the depth c (0 when it is not positive).
  const auto at_yield = [&](double inertia, double c) { return c > 0 ? sigma * inertia / (0.5 * c) : 0.0; };

  for (int32_t node = nodes.i_TopNodeOfSection(k); node <= nodes.i_BottomNodeOfSection(k); ++node) {
    const double x = nodes.rd_Node_Depth(node);
    double moment = 0, shear = 0, ei = 0;
    if (from_dimensions && (node == 1 || (xt < x && x <= xb))) {
      // The depth that the moment of inertia is taken over: the rectangle's depth (its
      // area over its width), the circle's or the pipe's outside diameter.
      Compute_Pile_Properties_at_Depth(x);
      const double c = shape == kShapeRectangular ? pp.rd_Area_at_X / pp.rd_Diameter_at_X : pp.rd_Diameter_at_X;
      moment = node == 1 ? mt : at_yield(pp.rd_I_at_X, c);
      shear = along(vt, vb, node == 1 ? 0.0 : x);
      ei = pp.rd_EI_at_X;
    } else if (node == 1) {
      moment = mt;
      shear = along(vt, vb, 0.0);
      ei = e * it;
    } else if (xt < x && x <= xb) {
      ei = along(e * it, e * sec.rd_Elastic_I_Bottom, x);
      shear = along(vt, vb, x);
      const double w = along(width_t, width_b, x);
      const double d = along(depth_t, depth_b, x);
      switch (shape) {
        case kShapeRectangular:
          moment = width_t != width_b || depth_t != depth_b ? at_yield(w * d * d * d / 12.0, d) : mt;
          break;
        case kShapeCircular:
        case kShapeEmbeddedPole:
          moment = width_t != width_b ? at_yield(kPi * w * w * w * w / 64.0, w) : mt;
          break;
        case kShapeCircularPipe: {
          const double inside = w - 2.0 * d;
          moment = width_t != width_b || depth_t != depth_b
                       ? at_yield(kPi * (w * w * w * w - inside * inside * inside * inside) / 64.0, w)
                       : mt;
          break;
        }
        case kShapeHPileStrongAxis:
        case kShapeHPileWeakAxis:
          moment = mt;
          break;
        default:
          moment = along(mt, sec.rd_Plastic_Moment_Bottom, x);
          break;
      }
    } else {
      continue;
    }
    nodes.rd_Node_Plastic_Moment(node) = moment;
    nodes.rd_Node_Shear_Capacity(node) = shear;
    nodes.rd_Node_EI(node) = ei;
    Write(messages()).a("Node ").i(node, 3).a("   Mom. Cap. = ").f(moment, 15, 1).a("   EI = ").e(ei, 15, 6);
  }
}

}  // namespace

void Compute_Elastic_Section_Stiffness(int32_t k) {
  // The stiffness that the section's top node takes.
  const double ei = g_Sections(k).rd_Elastic_E * Top_Inertia(k);
  Store_Curves(k, kElasticLabels, [ei](int32_t i, double& curvature, double& moment, double& stiffness) {
    curvature = 10.0 * i;
    stiffness = ei;
    moment = Stored_Moment(curvature * ei);
  });
  Write(report()).a("Moment-curvature properties were derived from elastic section properties").nl();
}

void Compute_Elastic_Plastic_Section_Stiffness(int32_t k) {
  Write(messages()).a("Start of computing elastic-plastic stiffness and moment capacity of Section ").i(k);
  const PileSection& sec = g_Sections(k);
  const double ei = sec.rd_Elastic_E * Top_Inertia(k);
  const double mt = sec.rd_Plastic_Moment_Top;
  if (!(ei > 0) || !(mt > 0)) {
    // The reader refuses such sections; nothing else may divide by them.
    Runtime_Error(8,
                  "Elastic-plastic section " + std::to_string(k) + " has E I = " + field::ES(ei, 0, 4) +
                      " and a plastic moment of " + field::ES(mt, 0, 4) + " at its top;\nboth must be positive.",
                  "Enter the elastic modulus, moment of inertia and plastic moment of the section.");
    return;
  }
  if (Section_Has_Nodes(k)) Set_Node_Capacities(k);
  const double yield_curvature = mt / ei;
  Store_Curves(k, kElasticPlasticLabels, [&](int32_t i, double& curvature, double& moment, double& stiffness) {
    if (i <= 100) {
      curvature = i * yield_curvature / 100.0;
      stiffness = ei;
      moment = Stored_Moment(curvature * ei);
      return;
    }
    const int32_t m = i - 100;
    curvature = yield_curvature * (1.0 + m / 5.0);
    moment = mt * (1.0 + 2e-8 * m);
    stiffness = moment / curvature;
  });
  Write(messages()).a("Completed computing elastic-plastic stiffness of Section ").i(k);
  Write(report()).a("Moment-curvature properties were derived from elastic-plastic section properties").nl();
}

}  // namespace tarno
