/*
 * Builds and draws a wire marker for a light out of line segments. It picks the shape from the
 * light's type and adds guide lines when the light's LightProperty reports it highlighted.
 * LightAppearance owns one LocalShaderPrimitive and a sphere extent copied from that primitive's
 * sphere. Collision queries go to that sphere, and updateShaderPrimitives passes the camera and
 * transform on to the primitive. At each draw, makeLines fills a LineList, which maps object-space
 * points through the primitive's object-to-world transform, and the add helpers below supply each
 * shape's segments.
 */
#include "shared/appearance/LightAppearance.h"

#include "shared/clientEffect/property/LightProperty.h"
#include "shared/graphics/Light.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/extent/SphereExtent.h"
#include "shared/math/PackedArgb.h"

#include <cmath>

namespace LightAppearanceNamespace
{
	float const cms_radius = 2.0f;
	int const cms_circleSegments = 20;
	// One twentieth of a full turn, so cms_circleSegments steps bring a circle back to its start;
	// changing either constant alone leaves circles open or overlapping.
	float const cms_circleStep = 2.0f * 3.14159265358979f * 0.05f;
	PackedArgb const cms_highlightColor(255, 255, 255, 0);

	enum Axis
	{
		A_x,
		A_y,
		A_z
	};

	// Rotates point by angle radians about the x, y or z axis through the origin,
	// counter-clockwise as seen from the positive axis; any value other than A_x or A_y rotates
	// about z.
	Vector rotateAbout(Axis const axis, Vector const & point, float const angle)
	{
		float const c = std::cos(angle);
		float const s = std::sin(angle);
		switch (axis)
		{
		case A_x:
			return Vector(point.x, point.y * c - point.z * s, point.y * s + point.z * c);
		case A_y:
			return Vector(point.z * s + point.x * c, point.y, point.z * c - point.x * s);
		default:
			return Vector(point.x * c - point.y * s, point.x * s + point.y * c, point.z);
		}
	}

	// Object-space points, put into world space as they are added.
	class LineList
	{
	public:
		// Only a reference to the transform is kept, so the transform must outlive the list.
		explicit LineList(Transform const & transform_o2w) : m_transform(transform_o2w) {}

		void add(PackedArgb const & color, Vector const & start, Vector const & end)
		{
			lines.emplace_back(color, m_transform.rotateTranslate_l2p(start), m_transform.rotateTranslate_l2p(end));
		}

		// The circle of 20 segments through the point about the axis; the points of the steps
		// asked for are handed back.
		void addCircle(PackedArgb const & color, Axis const axis, Vector const & through, std::vector<Vector> * const points = nullptr)
		{
			Vector point = through;
			for (int step = 0; step < cms_circleSegments; ++step)
			{
				// Each point is recorded before it is rotated, so entry k lies k steps (k times 18
				// degrees) round from through, and all 20 are recorded.
				if (points)
					points->push_back(point);
				Vector const next = rotateAbout(axis, point, cms_circleStep);
				add(color, point, next);
				point = next;
			}
		}

		std::vector<GraphicsUtilities::Line3d> lines;

	private:
		Transform const & m_transform;
	};

	void addDirectional(LineList & lines, PackedArgb const & main, PackedArgb const & guide, bool const highlighted)
	{
		// Indices 0 to 3 form a 2-by-2 square at z = 2 and index 4 is the tip at z = 4, which
		// together make the arrowhead. Indices 5 to 8 and 9 to 12 are 1-by-1 squares at z = 2 and
		// z = 0, which make the shaft. Every index in segments must stay below 13.
		Vector const points[13] = {
			Vector(-1.0f, -1.0f, 2.0f), Vector(1.0f, -1.0f, 2.0f), Vector(1.0f, 1.0f, 2.0f), Vector(-1.0f, 1.0f, 2.0f),
			Vector(0.0f, 0.0f, 4.0f),
			Vector(-0.5f, -0.5f, 2.0f), Vector(0.5f, -0.5f, 2.0f), Vector(0.5f, 0.5f, 2.0f), Vector(-0.5f, 0.5f, 2.0f),
			Vector(-0.5f, -0.5f, 0.0f), Vector(0.5f, -0.5f, 0.0f), Vector(0.5f, 0.5f, 0.0f), Vector(-0.5f, 0.5f, 0.0f)};
		int const segments[20][2] = {
			{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {5, 6}, {6, 7},
			{7, 8}, {8, 5}, {9, 10}, {10, 11}, {11, 12}, {12, 9}, {5, 9}, {6, 10}, {7, 11}, {8, 12}};
		for (auto const & segment : segments)
			lines.add(main, points[segment[0]], points[segment[1]]);
		if (!highlighted)
			return;

		// The guides form a cylinder of radius 4 along +z: a circle at z = 0, another at z = 50,
		// and four lengthwise lines joining them.
		Vector const length(0.0f, 0.0f, 50.0f);
		std::vector<Vector> circle;
		lines.addCircle(guide, A_z, Vector(0.0f, 4.0f, 0.0f), &circle);
		lines.addCircle(guide, A_z, Vector(0.0f, 4.0f, 0.0f) + length);
		// circle holds the 20 points filled by the first addCircle call; steps 0, 5, 10 and 15 are
		// a quarter turn apart.
		for (int step = 0; step < cms_circleSegments; step += 5)
			lines.add(guide, circle[static_cast<size_t>(step)], circle[static_cast<size_t>(step)] + length);
	}

	void addPoint(LineList & lines, PackedArgb const & main, PackedArgb const & guide, bool const highlighted, float const range)
	{
		// Points 0 to 3 form a square of half-width 2 in the y = 0 plane, and points 4 and 5 sit 2
		// above and below it, so the 12 segments draw an octahedron.
		Vector const points[6] = {
			Vector(-2.0f, 0.0f, -2.0f), Vector(2.0f, 0.0f, -2.0f), Vector(2.0f, 0.0f, 2.0f), Vector(-2.0f, 0.0f, 2.0f),
			Vector(0.0f, 2.0f, 0.0f), Vector(0.0f, -2.0f, 0.0f)};
		int const segments[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}};
		for (auto const & segment : segments)
			lines.add(main, points[segment[0]], points[segment[1]]);
		if (!highlighted)
			return;

		// Three circles of radius range, in the xz, yz and xy planes, outline the sphere the light
		// reaches.
		lines.addCircle(guide, A_y, Vector(0.0f, 0.0f, range));
		lines.addCircle(guide, A_x, Vector(0.0f, 0.0f, range));
		lines.addCircle(guide, A_z, Vector(0.0f, range, 0.0f));
	}

	void addSpot(LineList & lines, PackedArgb const & main, PackedArgb const & guide, bool const highlighted, float const range, float const angle)
	{
		// t is the tangent of half the angle, so the rays through (±t, ±t, 1) open by angle/2 from
		// +z in both the xz and yz planes; a 90-degree angle gives t = 1.
		float const t = std::tan(angle * 0.5f);
		Vector const directions[4] = {Vector(-t, -t, 1.0f), Vector(t, -t, 1.0f), Vector(t, t, 1.0f), Vector(-t, t, 1.0f)};
		Vector near[4];
		for (int i = 0; i < 4; ++i)
		{
			// Near corners sit at z = 2. With t = 1 they are (±2, ±2, 2), and the circle through
			// near[0] has a radius of 2 times the square root of 2, about 2.83, so it passes
			// through all four corners.
			near[i] = directions[i] * 2.0f;
			lines.add(main, Vector::zero, near[i]);
		}
		lines.addCircle(main, A_z, near[0]);
		if (!highlighted)
			return;

		Vector far[4];
		for (int i = 0; i < 4; ++i)
		{
			Vector direction = directions[i];
			// The far corners are scaled after normalizing, unlike the near ones, so each lies at
			// distance range from the light along its ray.
			static_cast<void>(direction.normalize());
			far[i] = direction * range;
			lines.add(guide, near[i], far[i]);
		}
		lines.addCircle(guide, A_z, far[0]);
	}
}

using namespace LightAppearanceNamespace;

// m_primitive is declared before m_renderExtent, so it is built first and its sphere (radius 2 at
// the origin) can be copied here; swapping the two declarations would read an unbuilt primitive.
LightAppearance::LightAppearance(Light * const owner) :
	Appearance(owner),
	m_primitive(std::make_shared<LocalShaderPrimitive>(owner)),
	m_renderExtent(std::make_shared<SphereExtent const>(m_primitive->getSphereExtent()))
{
}

LightAppearance::~LightAppearance() = default;

std::shared_ptr<Extent const> LightAppearance::getRenderExtent() const
{
	return m_renderExtent;
}

bool LightAppearance::collide(Vector const & start, Vector const & end) const
{
	return m_renderExtent->intersect(start, end);
}

bool LightAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint) const
{
	return m_renderExtent->intersect(start, end, hitPoint);
}

bool LightAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const
{
	return m_renderExtent->intersect(start, end, hitPoint, normal);
}

bool LightAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const
{
	// The marker has no hit-testable primitive, so a hit clears hitPrimitive and a miss leaves it
	// untouched.
	if (!m_renderExtent->intersect(start, end, hitPoint, normal))
		return false;
	hitPrimitive.reset();
	return true;
}

// Adds the single primitive, whatever the detail-level flag.
void LightAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const
{
	primitives.push_back(m_primitive);
}

void LightAppearance::updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w)
{
	// The sphere extent is passed as the owner extent.
	m_primitive->update(view, transform_o2w, m_renderExtent);
}

// ======================================================================

LightAppearance::LocalShaderPrimitive::LocalShaderPrimitive(Light * const light) :
	ShaderPrimitive(),
	m_light(light)
{
	setSphereExtent(Sphere(Vector::zero, cms_radius));
	setBoxExtent(AxisAlignedBox(Vector(-cms_radius, -cms_radius, -cms_radius), Vector(cms_radius, cms_radius, cms_radius)));
}

LightAppearance::LocalShaderPrimitive::~LocalShaderPrimitive() = default;

std::shared_ptr<Shader> const & LightAppearance::LocalShaderPrimitive::getShader() const
{
	return ShaderTemplateList::get3dColorZShader();
}

void LightAppearance::LocalShaderPrimitive::draw(Graphics::DrawInterface & drawInterface) const
{
	// Lines are rebuilt on every draw from the light's current type, colour, range and angle;
	// nothing is drawn when no lines result.
	std::vector<GraphicsUtilities::Line3d> const lines = makeLines();
	if (!lines.empty())
		GraphicsUtilities::drawLine3dVector(drawInterface, lines);
}

std::vector<GraphicsUtilities::Line3d> LightAppearance::LocalShaderPrimitive::makeLines() const
{
	LineList lines(getTransform_o2w());
	// Without a light, the list comes back empty.
	if (!m_light)
		return lines.lines;

	std::shared_ptr<Property const> const property = static_cast<Object const *>(m_light)->getProperty(LightProperty::getClassPropertyId());
	// A light without a LightProperty counts as not highlighted. An unhighlighted marker draws its
	// main lines in the light's own colour and gets no guides.
	bool const highlighted = property && static_cast<LightProperty const &>(*property).isHighlighted();
	PackedArgb const & guide = m_light->getColor();
	PackedArgb const & main = highlighted ? cms_highlightColor : guide;

	// Types 1, 2 and 3 select the directional, point and spot shapes; any other type yields no
	// lines.
	switch (m_light->getType())
	{
	case 1:
		addDirectional(lines, main, guide, highlighted);
		break;
	case 2:
		addPoint(lines, main, guide, highlighted, m_light->getRange());
		break;
	case 3:
		addSpot(lines, main, guide, highlighted, m_light->getRange(), m_light->getOuterConeAngle());
		break;
	default:
		break;
	}
	return lines.lines;
}

bool LightAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &) const
{
	// The primitive never reports a hit itself; the appearance's collide methods test its sphere
	// extent instead.
	return false;
}

bool LightAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool LightAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool LightAppearance::LocalShaderPrimitive::isBatchable() const
{
	return false;
}
