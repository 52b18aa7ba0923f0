/*
 * Builds debug geometry in one colour, or one colour per line or triangle, by writing vertices
 * through writeVertices and then drawing them as lines, line strips or triangles. The 2-D shapes
 * write pixel positions with w set to 1. The 3-D shapes write local positions under a transform
 * that this file sets. The wire solids are made of writePatch quad outlines, and drawBox is the
 * only function that also fills an index buffer. The one piece of mutable state is the debug flag
 * set up by install, which makes drawIndexedTriangleList add a second, filled pass.
 */
#include "shared/graphics/GraphicsUtilities.h"

#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Capsule.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"

#include <cmath>
#include <numbers>

namespace GraphicsUtilitiesNamespace
{
	// One full turn. Circles and spheres divide it by their segment or slice count.
	float const cms_twoPi = 2.0f * std::numbers::pi_v<float>;
	// An eighth of a turn. drawCapsule takes eight of these around its axis and four along each
	// half meridian of a cap.
	float const cms_quarterPi = std::numbers::pi_v<float> / 4.0f;

	// Off by default. Only the debug-flag system can turn it on, once install has registered it.
	bool ms_solidIndexedTriangleList = false;

	AxisAlignedBox const & getStandardBox()
	{
		// Built on first use: a unit cube centred on the origin.
		static AxisAlignedBox const box(Vector(-0.5f, -0.5f, -0.5f), Vector(0.5f, 0.5f, 0.5f));
		return box;
	}

	void setObjectTransform(Graphics::DrawInterface & drawInterface, Transform const & transform)
	{
		// Every shape passes unit scale, a zero point and this same standard box, not its own
		// bounds.
		drawInterface.setObjectTransform(transform, Vector(1.0f, 1.0f, 1.0f), Vector(), getStandardBox());
	}

	// Locks count vertices of the 2-D or 3-D format, lets the writer fill them and selects the
	// buffer for the draw that follows.
	template <typename Writer>
	void writeVertices(Graphics::DrawInterface & drawInterface, bool const twoD, int const count, Writer const & writer)
	{
		// The 2-D format carries w, and the 3-D format does not. This is why write2d calls
		// setPositionW and write3d does not.
		std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(twoD ? ShaderTemplateList::getPositionWColorFormat() : ShaderTemplateList::getPositionColorFormat());
		{
			// The lock covers vertices 0 to count − 1. Each caller passes the number of vertices
			// its writer produces.
			VertexBufferWriteStream stream = buffer->lock(0, count);
			// The inner block ends the write stream's life before unlock runs.
			writer(stream);
		}
		buffer->unlock();
		// The buffer is selected only after it is unlocked, and the caller's draw call follows
		// immediately.
		drawInterface.setVertexBuffer(*buffer);
	}

	inline void write2d(VertexBufferWriteStream & stream, PackedArgb const & color, float const x, float const y)
	{
		stream.setPosition(Vector(x, y, 0.0f));
		// A w of 1 keeps the x and y values as the pixel position.
		stream.setPositionW(1.0f);
		stream.setColor(color);
		// Each vertex needs exactly one advance, or the next write lands on the same vertex.
		stream.advance();
	}

	inline void write3d(VertexBufferWriteStream & stream, PackedArgb const & color, Vector const & position)
	{
		stream.setPosition(position);
		stream.setColor(color);
		stream.advance();
	}

	// The four edges of a patch between its corners a, b, c, d in order.
	inline void writePatch(VertexBufferWriteStream & stream, PackedArgb const & color, Vector const & a, Vector const & b, Vector const & c, Vector const & d)
	{
		Vector const corners[4] = {a, b, c, d};
		for (int edge = 0; edge < 4; ++edge)
		{
			write3d(stream, color, corners[edge]);
			// The modulo wraps edge 3 back to corner a, so each patch writes 8 vertices, or 4
			// separate lines.
			write3d(stream, color, corners[(edge + 1) % 4]);
		}
	}

	// Each channel c + trunc((t − c) × (0.1k − 1)) modulo 256, t being the alpha and a third
	// of each colour channel.
	PackedArgb makeShade(PackedArgb const & color, int const k)
	{
		// For example, with c 90, t 30 and k 5, the factor is −0.5. That gives 90 + trunc(−60 ×
		// −0.5) = 120. With k 0 the result is 150, and with k 9 it is 96.
		float const factor = 0.1f * static_cast<float>(k) - 1.0f;
		auto const channel = [factor](int const c, int const t) { return static_cast<uint8>((c + static_cast<int>(static_cast<float>(t - c) * factor)) & 0xff); };
		// Alpha passes itself as t, so its term is zero and alpha stays unchanged in every shade.
		return PackedArgb(channel(color.getA(), color.getA()), channel(color.getR(), color.getR() / 3), channel(color.getG(), color.getG() / 3), channel(color.getB(), color.getB() / 3));
	}
}

using namespace GraphicsUtilitiesNamespace;

GraphicsUtilities::Line2d::Line2d(PackedArgb const & lineColor, float const lineX0, float const lineY0, float const lineX1, float const lineY1) :
	color(lineColor),
	x0(lineX0),
	y0(lineY0),
	x1(lineX1),
	y1(lineY1)
{
}

GraphicsUtilities::Line3d::Line3d(PackedArgb const & lineColor, Vector const & lineStart, Vector const & lineEnd) :
	color(lineColor),
	start(lineStart),
	end(lineEnd)
{
}

void GraphicsUtilities::install()
{
	// The flag is reset before registration, so each install starts with the filled pass off.
	ms_solidIndexedTriangleList = false;
	DebugFlags::registerFlag(ms_solidIndexedTriangleList, "ClientEngine/GraphicsUtilities", "solidIndexedTriangleList");
	ExitChain::add(&GraphicsUtilities::remove, "GraphicsUtilities");
}

void GraphicsUtilities::remove()
{
	// Once DebugFlags is no longer installed, this does nothing.
	if (DebugFlags::isInstalled())
		DebugFlags::unregisterFlag(ms_solidIndexedTriangleList);
}

// ======================================================================
// 2-D, in screen pixels

void GraphicsUtilities::drawLine2d(Graphics::DrawInterface & drawInterface, PackedArgb const & color, int const x0, int const y0, int const x1, int const y1)
{
	// Integer pixel coordinates become float positions. For example, (10, 20) becomes the vertex
	// (10, 20, 0) with w 1.
	writeVertices(drawInterface, true, 2, [&](VertexBufferWriteStream & stream) {
		write2d(stream, color, static_cast<float>(x0), static_cast<float>(y0));
		write2d(stream, color, static_cast<float>(x1), static_cast<float>(y1));
	});
	drawInterface.drawLineList();
}

void GraphicsUtilities::drawLine2dVector(Graphics::DrawInterface & drawInterface, std::vector<Line2d> const & lines)
{
	FATAL(lines.empty(), ("line2dVector empty"));
	// Two vertices per line, so 3 lines lock and write 6 vertices.
	writeVertices(drawInterface, true, static_cast<int>(lines.size()) * 2, [&](VertexBufferWriteStream & stream) {
		for (Line2d const & line : lines)
		{
			write2d(stream, line.color, line.x0, line.y0);
			write2d(stream, line.color, line.x1, line.y1);
		}
	});
	drawInterface.drawLineList();
}

void GraphicsUtilities::drawCircle2d(Graphics::DrawInterface & drawInterface, PackedArgb const & color, int const centreX, int const centreY, int const segments, float const radius)
{
	float const x = static_cast<float>(centreX);
	float const y = static_cast<float>(centreY);
	// Segments + 1 vertices. For 4 segments the points are at angles 0, π/2, π and 3π/2, and then
	// again at 0, which gives 5 vertices.
	writeVertices(drawInterface, true, segments + 1, [&](VertexBufferWriteStream & stream) {
		write2d(stream, color, x + radius, y);
		for (int i = 1; i < segments; ++i)
		{
			float const angle = cms_twoPi * static_cast<float>(i) / static_cast<float>(segments);
			write2d(stream, color, x + std::cos(angle) * radius, y + std::sin(angle) * radius);
		}
		// This repeats the first point so the strip closes the circle.
		write2d(stream, color, x + radius, y);
	});
	drawInterface.drawLineStrip();
}

// ======================================================================
// 3-D

void GraphicsUtilities::drawLine3d(Graphics::DrawInterface & drawInterface, PackedArgb const & color, Vector const & start, Vector const & end)
{
	// The identity transform, because start and end are already world positions.
	setObjectTransform(drawInterface, Transform::identity);
	writeVertices(drawInterface, false, 2, [&](VertexBufferWriteStream & stream) {
		write3d(stream, color, start);
		write3d(stream, color, end);
	});
	drawInterface.drawLineList();
}

void GraphicsUtilities::drawLine3dVector(Graphics::DrawInterface & drawInterface, std::vector<Line3d> const & lines)
{
	FATAL(lines.empty(), ("line3dVector empty"));
	setObjectTransform(drawInterface, Transform::identity);
	writeVertices(drawInterface, false, static_cast<int>(lines.size()) * 2, [&](VertexBufferWriteStream & stream) {
		for (Line3d const & line : lines)
		{
			write3d(stream, line.color, line.start);
			write3d(stream, line.color, line.end);
		}
	});
	drawInterface.drawLineList();
}

void GraphicsUtilities::drawFrame(Graphics::DrawInterface & drawInterface, Transform const & transform, float const length)
{
	Vector const & position = transform.getPosition();
	// Each axis is a separate drawLine3d call with its own buffer and draw. The ends are computed
	// here in world space from the transform's axes.
	drawLine3d(drawInterface, PackedArgb(0xffff0000), position, position + transform.getAxisI() * length);
	drawLine3d(drawInterface, PackedArgb(0xff00ff00), position, position + transform.getAxisJ() * length);
	drawLine3d(drawInterface, PackedArgb(0xff0000ff), position, position + transform.getAxisK() * length);
}

void GraphicsUtilities::drawBox(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, AxisAlignedBox const & box)
{
	// Vertices 0–3 form the low-y ring and 4–7 the high-y ring in the same order. The pairs are
	// the four low edges, then the four uprights (0–4 … 3–7), then the four high edges.
	static uint16 const edges[24] = {0, 1, 1, 2, 2, 3, 3, 0, 0, 4, 1, 5, 2, 6, 3, 7, 4, 5, 5, 6, 6, 7, 7, 4};
	Vector const & low = box.getMin();
	Vector const & high = box.getMax();
	setObjectTransform(drawInterface, transform);
	writeVertices(drawInterface, false, 8, [&](VertexBufferWriteStream & stream) {
		write3d(stream, color, Vector(high.x, low.y, low.z));
		write3d(stream, color, Vector(high.x, low.y, high.z));
		write3d(stream, color, Vector(low.x, low.y, high.z));
		write3d(stream, color, Vector(low.x, low.y, low.z));
		write3d(stream, color, Vector(high.x, high.y, low.z));
		write3d(stream, color, Vector(high.x, high.y, high.z));
		write3d(stream, color, Vector(low.x, high.y, high.z));
		write3d(stream, color, Vector(low.x, high.y, low.z));
	});
	// The shared index buffer is locked for exactly the 24 edge indices. The eight vertices above
	// are selected already.
	DiscardableIndexBuffer & indices = DiscardableIndexBuffer::getInstance();
	{
		IndexBufferWriteStream stream = indices.lock(0, 24);
		for (uint16 const index : edges)
			stream.write(index);
	}
	indices.unlock();
	drawInterface.setIndexBuffer(indices);
	drawInterface.drawIndexedLineList();
}

void GraphicsUtilities::drawCircle3d(Graphics::DrawInterface & drawInterface, Vector const & centre, PackedArgb const & color, Vector const & normal, int const segments, float const radius)
{
	// The circle's frame has the normal as its j axis, and i and k are perpendicular to it. The
	// points below therefore lie in the local x–z plane around the centre.
	Vector i = normal.findPerpendicular();
	static_cast<void>(i.normalize());
	Vector k = normal.cross(i);
	static_cast<void>(k.normalize());
	Transform frame(centre);
	frame.setAxes(i, normal, k);
	setObjectTransform(drawInterface, frame);
	writeVertices(drawInterface, false, segments + 1, [&](VertexBufferWriteStream & stream) {
		// The circle starts and ends at (radius, 0, 0) on the local i axis, which closes the strip
		// just as drawCircle2d does.
		write3d(stream, color, Vector(radius, 0.0f, 0.0f));
		for (int step = 1; step < segments; ++step)
		{
			float const angle = cms_twoPi * static_cast<float>(step) / static_cast<float>(segments);
			write3d(stream, color, Vector(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius));
		}
		write3d(stream, color, Vector(radius, 0.0f, 0.0f));
	});
	drawInterface.drawLineStrip();
}

void GraphicsUtilities::drawSpline(Graphics::DrawInterface & drawInterface, PackedArgb const & color, Vector const & p0, Vector const & p1, Vector const & p2, Vector const & p3, int const segments)
{
	setObjectTransform(drawInterface, Transform::identity);
	writeVertices(drawInterface, false, segments + 1, [&](VertexBufferWriteStream & stream) {
		// At t = 0 the weights give p1, so p1 is written exactly. The p2 at the end stands for t =
		// 1 in the same way.
		write3d(stream, color, p1);
		for (int step = 1; step < segments; ++step)
		{
			float const t = static_cast<float>(step) / static_cast<float>(segments);
			float const t2 = t * t;
			float const t3 = t2 * t;
			// At t = 0.5 the weights are −0.0625, 0.5625, 0.5625 and −0.0625. They always sum to
			// 1.
			write3d(stream, color, p0 * (-0.5f * t3 + t2 - 0.5f * t) + p1 * (1.5f * t3 - 2.5f * t2 + 1.0f) + p2 * (-1.5f * t3 + 2.0f * t2 + 0.5f * t) + p3 * (0.5f * t3 - 0.5f * t2));
		}
		write3d(stream, color, p2);
	});
	drawInterface.drawLineStrip();
}

void GraphicsUtilities::drawNormals(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, std::vector<Vector> const & points, std::vector<Vector> const & normals, float const length)
{
	// Only the pairs both vectors hold.
	size_t const count = std::min(points.size(), normals.size());
	// If either vector is empty, nothing is drawn and no warning is given.
	if (count == 0)
		return;
	setObjectTransform(drawInterface, transform);
	writeVertices(drawInterface, false, static_cast<int>(count) * 2, [&](VertexBufferWriteStream & stream) {
		for (size_t point = 0; point < count; ++point)
		{
			write3d(stream, color, points[point]);
			write3d(stream, color, points[point] + normals[point] * length);
		}
	});
	drawInterface.drawLineList();
}

void GraphicsUtilities::drawSphere(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, Sphere const & sphere, int const slices, int const stacks)
{
	Vector const & centre = sphere.getCentre();
	float const r = sphere.getRadius();
	// theta 0 is the +y pole (cos theta × r above the centre) and theta π the −y pole. phi runs
	// around the y axis in the x–z plane.
	auto const point = [&](float const theta, float const phi) { return centre + Vector(std::cos(phi) * std::sin(theta) * r, std::cos(theta) * r, std::sin(phi) * std::sin(theta) * r); };
	float const thetaStep = std::numbers::pi_v<float> / static_cast<float>(stacks);
	float const phiStep = cms_twoPi / static_cast<float>(slices);
	setObjectTransform(drawInterface, transform);
	// One 8-vertex patch per stack and slice. For example, 8 slices and 4 stacks give 256
	// vertices.
	writeVertices(drawInterface, false, 8 * slices * stacks, [&](VertexBufferWriteStream & stream) {
		for (int stack = 0; stack < stacks; ++stack)
			for (int slice = 0; slice < slices; ++slice)
			{
				float const thetaA = thetaStep * static_cast<float>(stack);
				float const thetaB = thetaStep * static_cast<float>(stack + 1);
				float const phiA = phiStep * static_cast<float>(slice);
				float const phiB = phiStep * static_cast<float>(slice + 1);
				writePatch(stream, color, point(thetaA, phiA), point(thetaA, phiB), point(thetaB, phiB), point(thetaB, phiA));
			}
	});
	drawInterface.drawLineList();
}

void GraphicsUtilities::drawCapsule(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, Capsule const & capsule)
{
	// The frame sits at the capsule's start, looking toward its end, so local z runs from 0 at the
	// start to length at the end.
	Vector direction = capsule.getEnd() - capsule.getStart();
	float const length = direction.magnitude();
	static_cast<void>(direction.normalize());
	Transform frame(capsule.getStart());
	frame.setLookDirection(direction);
	float const r = capsule.getRadius();
	auto const angle = [](int const step) { return cms_quarterPi * static_cast<float>(step); };
	// The cylinder wall: a ring of radius r at height z, taken into the capsule frame.
	auto const around = [&](float const alpha, float const z) { return frame.rotateTranslate_l2p(Vector(std::cos(alpha) * r, std::sin(alpha) * r, z)); };
	// A cap point: beta tilts the ring's radius by cos beta and lifts it by sin beta × r from z.
	auto const cap = [&](float const beta, float const alpha, float const z) { return frame.rotateTranslate_l2p(Vector(std::cos(beta) * std::cos(alpha) * r, std::cos(beta) * std::sin(alpha) * r, z + std::sin(beta) * r)); };
	setObjectTransform(drawInterface, transform);
	// Each of the 8 steps writes 4 wall patches, 4 low-cap patches and 4 high-cap patches, 12 in
	// all. At 8 vertices each, that is 8 × 12 × 8 = 768.
	writeVertices(drawInterface, false, 768, [&](VertexBufferWriteStream & stream) {
		for (int step = 0; step < 8; ++step)
		{
			float const alphaA = angle(step);
			float const alphaB = angle(step + 1);
			for (int along = 0; along < 4; ++along)
			{
				float const zA = length * static_cast<float>(along) / 4.0f;
				float const zB = length * static_cast<float>(along + 1) / 4.0f;
				writePatch(stream, color, around(alphaA, zA), around(alphaB, zA), around(alphaB, zB), around(alphaA, zB));
			}
			for (int latitude = 0; latitude < 4; ++latitude)
			{
				// beta runs from −π to 0, so z + sin beta × r stays at or below 0, the hemisphere
				// behind the start. The next loop uses 0 to π beyond the end.
				float const betaA = angle(latitude - 4);
				float const betaB = angle(latitude - 3);
				writePatch(stream, color, cap(betaA, alphaA, 0.0f), cap(betaA, alphaB, 0.0f), cap(betaB, alphaB, 0.0f), cap(betaB, alphaA, 0.0f));
			}
			for (int latitude = 0; latitude < 4; ++latitude)
			{
				float const betaA = angle(latitude);
				float const betaB = angle(latitude + 1);
				writePatch(stream, color, cap(betaA, alphaA, length), cap(betaA, alphaB, length), cap(betaB, alphaB, length), cap(betaB, alphaA, length));
			}
		}
	});
	drawInterface.drawLineList();
}

void GraphicsUtilities::drawTriangleVector(Graphics::DrawInterface & drawInterface, std::vector<Triangle3d> const & triangles)
{
	if (triangles.empty())
	{
		WARNING(true, ("GraphicsUtilities::drawTriangleVector: empty triangle vector"));
		return;
	}
	setObjectTransform(drawInterface, Transform::identity);
	writeVertices(drawInterface, false, static_cast<int>(triangles.size()) * 3, [&](VertexBufferWriteStream & stream) {
		for (Triangle3d const & triangle : triangles)
			for (Vector const & corner : triangle.corners)
				write3d(stream, triangle.color, corner);
	});
	drawInterface.drawTriangleList();
}

void GraphicsUtilities::drawIndexedTriangleList(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, std::vector<Vector> const & vertices, std::vector<uint16> const & indices)
{
	if (vertices.empty() || indices.empty())
	{
		WARNING(true, ("GraphicsUtilities::drawIndexedTriangleList: empty indexed triangle list"));
		return;
	}
	// Trailing indices that do not make a whole triangle are ignored. For example, 7 indices give
	// 2 triangles, and 1 or 2 indices return below without a warning.
	int const triangles = static_cast<int>(indices.size() / 3);
	if (triangles == 0)
		return;
	// An index beyond the vertices draws at the origin rather than reading past them.
	auto const vertex = [&](size_t const index) { uint16 const i = indices[index]; return i < vertices.size() ? vertices[i] : Vector(); };
	setObjectTransform(drawInterface, transform);
	// Three edges of two vertices each per triangle, so 2 triangles write 12 vertices.
	writeVertices(drawInterface, false, triangles * 6, [&](VertexBufferWriteStream & stream) {
		for (int triangle = 0; triangle < triangles; ++triangle)
		{
			size_t const first = static_cast<size_t>(triangle) * 3;
			for (size_t corner = 0; corner < 3; ++corner)
			{
				write3d(stream, color, vertex(first + corner));
				write3d(stream, color, vertex(first + (corner + 1) % 3));
			}
		}
	});
	drawInterface.drawLineList();
	// When the flag is off, only the wireframe is drawn.
	if (!ms_solidIndexedTriangleList)
		return;

	// Ten shades are computed once. Triangle n uses shade n mod 10, so neighbouring triangles
	// usually differ.
	PackedArgb shades[10];
	for (int k = 0; k < 10; ++k)
		shades[k] = makeShade(color, k);
	writeVertices(drawInterface, false, triangles * 3, [&](VertexBufferWriteStream & stream) {
		for (int triangle = 0; triangle < triangles; ++triangle)
			for (size_t corner = 0; corner < 3; ++corner)
				write3d(stream, shades[triangle % 10], vertex(static_cast<size_t>(triangle) * 3 + corner));
	});
	drawInterface.drawTriangleList();
}
