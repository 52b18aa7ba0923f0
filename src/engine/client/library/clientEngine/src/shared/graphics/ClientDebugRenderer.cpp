/*
 * Queues debug drawing and draws it all through one draw command. Shapes and text become
 * DebugPrimitive objects, each kind allocated from its own MemoryBlockManager pool. Plain lines go
 * into vectors: 2-D lines, 3-D lines split into depth-tested and not, and timed 3-D lines that
 * last several frames. DebugRenderer forwards its calls to the Implementation that install hands
 * it. ClientDebugRenderer::draw passes the command to a RenderInterface, and running it draws the
 * queue and then clears it, which also ages the timed lines. install must run once before anything
 * is queued, since allocating a primitive without its pool is fatal.
 */
#include "shared/graphics/ClientDebugRenderer.h"

#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsUtilities.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Capsule.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"
#include "shared/memory/MemoryBlockManager.h"
#include "shared/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace ClientDebugRendererNamespace
{
	int const cms_blocksPerChunk = 128;
	// Fixed tessellation for queued circles and spheres; drawAxisCircles takes its own segment
	// count instead.
	int const cms_circleSegments = 32;
	int const cms_sphereSlices = 16;
	int const cms_sphereStacks = 8;

	FloatArgb const cms_opaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);

	void setShader(Graphics::DrawInterface & drawInterface, std::shared_ptr<Shader> const & shader)
	{
		drawInterface.setShader(shader, 0, cms_opaqueWhite);
	}

	void set3dShader(Graphics::DrawInterface & drawInterface, bool const depthTested)
	{
		// Picks the shader that tests depth or the one that does not, by the primitive's flag.
		setShader(drawInterface, depthTested ? ShaderTemplateList::get3dColorZShader() : ShaderTemplateList::get3dColorShader());
	}

	// ----------------------------------------------------------------------
	// Queued primitives: each kind's blocks come from its own pool, and deleting one gives its
	// block back.

	class DebugPrimitive
	{
	public:
		// Transform, colour and depth flag are fixed at queue time; the 2-D and text kinds pass
		// the identity transform.
		DebugPrimitive(Transform const & transform, PackedArgb const & color, bool const depthTested) :
			m_transform(transform),
			m_color(color),
			m_depthTested(depthTested)
		{
		}

		// Virtual, so deleting through a DebugPrimitive pointer reaches the derived class and its
		// class-specific operator delete, which returns the block to that kind's pool.
		virtual ~DebugPrimitive() = default;
		// Not copyable: each object sits in one pool block and is held by one unique_ptr in the
		// queue.
		DebugPrimitive(DebugPrimitive const &) = delete;
		DebugPrimitive & operator=(DebugPrimitive const &) = delete;

		virtual void draw(Graphics::DrawInterface & drawInterface) const = 0;

	protected:
		void prepare(Graphics::DrawInterface & drawInterface) const
		{
			set3dShader(drawInterface, m_depthTested);
		}

		Transform const m_transform;
		PackedArgb const m_color;
		bool const m_depthTested;
	};

	// Each Kind gets its own ms_pool, sized by sizeof(Kind) and named by Kind::cms_name.
	template <typename Kind>
	class PooledPrimitive : public DebugPrimitive
	{
	public:
		using DebugPrimitive::DebugPrimitive;

		static void * operator new(size_t const size)
		{
			// Allocating before installPool, or after removePool, is fatal.
			FATAL(!ms_pool, ("not installed"));
			// installPool sizes blocks by sizeof(Kind); a larger request is fatal rather than
			// overrunning a block.
			FATAL(size > static_cast<size_t>(ms_pool->getBlockSize()), ("%s: %zu bytes do not fit a block", ms_pool->getName(), size));
			return ms_pool->allocate();
		}

		static void operator delete(void * const pointer)
		{
			// Returns the block to the pool it came from; the pool must still exist at this point.
			ms_pool->free(pointer);
		}

		static void installPool()
		{
			ms_pool = new MemoryBlockManager(Kind::cms_name, sizeof(Kind), cms_blocksPerChunk, 0);
			// The ExitChain entry deletes the pool under the kind's name.
			ExitChain::add(&removePool, Kind::cms_name);
		}

		static MemoryBlockManager * ms_pool;

	private:
		static void removePool()
		{
			// After this ms_pool is null, so any further allocation of this kind is fatal.
			delete ms_pool;
			ms_pool = nullptr;
		}
	};

	template <typename Kind>
	MemoryBlockManager * PooledPrimitive<Kind>::ms_pool = nullptr;

	class BoxDebugPrimitive final : public PooledPrimitive<BoxDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "BoxDebugPrimitive";

		BoxDebugPrimitive(Transform const & transform, PackedArgb const & color, bool const depthTested, AxisAlignedBox const & box) :
			PooledPrimitive(transform, color, depthTested),
			m_box(box)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			prepare(drawInterface);
			GraphicsUtilities::drawBox(drawInterface, m_transform, m_color, m_box);
		}

	private:
		AxisAlignedBox const m_box;
	};

	class CapsuleDebugPrimitive final : public PooledPrimitive<CapsuleDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "CapsuleDebugPrimitive";

		CapsuleDebugPrimitive(Transform const & transform, PackedArgb const & color, bool const depthTested, Capsule const & capsule) :
			PooledPrimitive(transform, color, depthTested),
			m_capsule(capsule)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			prepare(drawInterface);
			GraphicsUtilities::drawCapsule(drawInterface, m_transform, m_color, m_capsule);
		}

	private:
		Capsule const m_capsule;
	};

	class Circle2dDebugPrimitive final : public PooledPrimitive<Circle2dDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "Circle2dDebugPrimitive";

		Circle2dDebugPrimitive(PackedArgb const & color, int const x, int const y, int const radius) :
			PooledPrimitive(Transform::identity, color, false),
			m_x(x),
			m_y(y),
			m_radius(radius)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			setShader(drawInterface, ShaderTemplateList::get2dColorShader());
			// Drawn in screen pixels with the 2-D shader and never depth tested.
			GraphicsUtilities::drawCircle2d(drawInterface, m_color, m_x, m_y, cms_circleSegments, static_cast<float>(m_radius));
		}

	private:
		int const m_x;
		int const m_y;
		int const m_radius;
	};

	class Circle3dDebugPrimitive final : public PooledPrimitive<Circle3dDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "Circle3dDebugPrimitive";

		Circle3dDebugPrimitive(PackedArgb const & color, Vector const & centre, Vector const & normal, bool const depthTested, float const radius) :
			PooledPrimitive(Transform::identity, color, depthTested),
			m_centre(centre),
			m_normal(normal),
			m_radius(radius)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			prepare(drawInterface);
			GraphicsUtilities::drawCircle3d(drawInterface, m_centre, m_color, m_normal, cms_circleSegments, m_radius);
		}

	private:
		Vector const m_centre;
		Vector const m_normal;
		float const m_radius;
	};

	class FrameDebugPrimitive final : public PooledPrimitive<FrameDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "FrameDebugPrimitive";

		// Frames always store white as their colour; drawFrame is not passed a colour.
		FrameDebugPrimitive(Transform const & transform, bool const depthTested, float const size) :
			PooledPrimitive(transform, PackedArgb::white, depthTested),
			m_size(size)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			prepare(drawInterface);
			GraphicsUtilities::drawFrame(drawInterface, m_transform, m_size);
		}

	private:
		float const m_size;
	};

	class IndexedTriangleListDebugPrimitive final : public PooledPrimitive<IndexedTriangleListDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "IndexedTriangleListDebugPrimitive";

		IndexedTriangleListDebugPrimitive(Transform const & transform, PackedArgb const & color, bool const depthTested, std::vector<Vector> const & vertices, std::vector<uint16> const & indices) :
			PooledPrimitive(transform, color, depthTested),
			m_vertices(vertices),
			m_indices(indices)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			prepare(drawInterface);
			GraphicsUtilities::drawIndexedTriangleList(drawInterface, m_transform, m_color, m_vertices, m_indices);
		}

	private:
		std::vector<Vector> const m_vertices;
		std::vector<uint16> const m_indices;
	};

	class NormalsDebugPrimitive final : public PooledPrimitive<NormalsDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "NormalsDebugPrimitive";

		// Copies: a caller's vectors need not outlive the frame.
		NormalsDebugPrimitive(Transform const & transform, PackedArgb const & color, bool const depthTested, std::vector<Vector> const & positions, std::vector<Vector> const & normals, float const length) :
			PooledPrimitive(transform, color, depthTested),
			m_positions(positions),
			m_normals(normals),
			m_length(length)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			prepare(drawInterface);
			GraphicsUtilities::drawNormals(drawInterface, m_transform, m_color, m_positions, m_normals, m_length);
		}

	private:
		std::vector<Vector> const m_positions;
		std::vector<Vector> const m_normals;
		float const m_length;
	};

	class SphereDebugPrimitive final : public PooledPrimitive<SphereDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "SphereDebugPrimitive";

		SphereDebugPrimitive(Transform const & transform, PackedArgb const & color, bool const depthTested, Sphere const & sphere) :
			PooledPrimitive(transform, color, depthTested),
			m_sphere(sphere)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			prepare(drawInterface);
			GraphicsUtilities::drawSphere(drawInterface, m_transform, m_color, m_sphere, cms_sphereSlices, cms_sphereStacks);
		}

	private:
		Sphere const m_sphere;
	};

	class SplineDebugPrimitive final : public PooledPrimitive<SplineDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "SplineDebugPrimitive";

		// Splines are always queued depth tested, with the identity transform.
		SplineDebugPrimitive(PackedArgb const & color, Vector const & p0, Vector const & p1, Vector const & p2, Vector const & p3, int const segments) :
			PooledPrimitive(Transform::identity, color, true),
			m_points{p0, p1, p2, p3},
			m_segments(segments)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			prepare(drawInterface);
			GraphicsUtilities::drawSpline(drawInterface, m_color, m_points[0], m_points[1], m_points[2], m_points[3], m_segments);
		}

	private:
		Vector const m_points[4];
		int const m_segments;
	};

	// Text with the default font, outlined in opaque black; clamped text stays in the window.
	void drawText(Graphics::DrawInterface & drawInterface, Font const & font, std::string const & text, PackedArgb const & color, bool const outlined, bool const clamped, int x, int y)
	{
		if (clamped)
		{
			// Example: in an 800-pixel window, text 100 pixels wide at x = 750 moves to 700; text
			// wider than the window starts at 0.
			x = std::max(std::min(x, Graphics::getWindowWidth() - font.getTextWidth(text.c_str())), 0);
			y = std::max(std::min(y, Graphics::getWindowHeight() - font.getLineHeight()), 0);
		}
		font.drawText(drawInterface, text.c_str(), color, outlined, PackedArgb::black, static_cast<float>(x), static_cast<float>(y));
	}

	class Text2dDebugPrimitive final : public PooledPrimitive<Text2dDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "Text2dDebugPrimitive";

		Text2dDebugPrimitive(PackedArgb const & color, int const x, int const y, char const * const text, bool const outlined, bool const clamped) :
			PooledPrimitive(Transform::identity, color, false),
			m_x(x),
			m_y(y),
			m_text(text),
			m_outlined(outlined),
			m_clamped(clamped)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			std::shared_ptr<Font> const & font = FontList::getDefaultFont();
			// Without a default font the text is skipped.
			if (font)
				drawText(drawInterface, *font, m_text, m_color, m_outlined, m_clamped, m_x, m_y);
		}

	private:
		int const m_x;
		int const m_y;
		std::string const m_text;
		bool const m_outlined;
		bool const m_clamped;
	};

	class Text3dDebugPrimitive final : public PooledPrimitive<Text3dDebugPrimitive>
	{
	public:
		static constexpr char const * cms_name = "Text3dDebugPrimitive";

		Text3dDebugPrimitive(PackedArgb const & color, Vector const & position, char const * const text, bool const centred, bool const outlined, bool const pinned) :
			PooledPrimitive(Transform::identity, color, false),
			m_position(position),
			m_text(text),
			m_centred(centred),
			m_outlined(outlined),
			m_pinned(pinned)
		{
		}

		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			std::shared_ptr<Font> const & font = FontList::getDefaultFont();
			int x = 0;
			int y = 0;
			// Nearer than the near plane or behind the camera only when pinned.
			if (!font || !drawInterface.projectToScreen(m_position, x, y, m_pinned ? 1 : 0))
				return;
			// Centred here with the font current at draw time: half the text's width to the left
			// of the projected point.
			if (m_centred)
				x -= font->getTextWidth(m_text.c_str()) / 2;
			// Pinned text is also clamped into the window, so it stays on screen.
			drawText(drawInterface, *font, m_text, m_color, m_outlined, m_pinned, x, y);
		}

	private:
		Vector const m_position;
		std::string const m_text;
		bool const m_centred;
		bool const m_outlined;
		bool const m_pinned;
	};

	// ----------------------------------------------------------------------

	struct TimedLine
	{
		// Counts down by the clock's elapsed time at each clear; the line is dropped once this
		// reaches zero or below.
		float remaining;
		GraphicsUtilities::Line3d line;
	};

	class Implementation final : public DebugRenderer::Implementation
	{
	public:
		void drawBox(Transform const & transform, PackedArgb const colour, bool const depthTested, AxisAlignedBox const & box) override
		{
			// Allocated from the box pool through PooledPrimitive's operator new and owned by the
			// queue from here on.
			queue(new BoxDebugPrimitive(transform, colour, depthTested, box));
		}

		void drawCapsule(Transform const & transform, PackedArgb const colour, bool const depthTested, Capsule const & capsule) override
		{
			queue(new CapsuleDebugPrimitive(transform, colour, depthTested, capsule));
		}

		void drawCircle2d(PackedArgb const colour, int const x, int const y, int const radius) override
		{
			queue(new Circle2dDebugPrimitive(colour, x, y, radius));
		}

		void drawCircle3d(PackedArgb const colour, Vector const & centre, Vector const & normal, bool const depthTested, float const radius) override
		{
			queue(new Circle3dDebugPrimitive(colour, centre, normal, depthTested, radius));
		}

		void drawAxisCircles(Transform const & transform, bool const depthTested, int const segments, bool const cull, Vector const & direction, float const radius) override
		{
			// Zero or negative segments draw nothing, which also keeps the step below finite.
			if (segments <= 0)
				return;
			Vector const & origin = transform.getPosition();
			struct Circle
			{
				PackedArgb color;
				Vector const & first;
				Vector const & second;
			};
			Circle const circles[3] = {
				{PackedArgb(0xff00ff00), transform.getAxisI(), transform.getAxisK()},
				{PackedArgb(0xffff0000), transform.getAxisJ(), transform.getAxisK()},
				{PackedArgb(0xff0000ff), transform.getAxisI(), transform.getAxisJ()}};
			// Example: 4 segments give a step of pi/2 and angles pi/2, pi, 3pi/2 and 2pi, so four
			// chords end back at the first axis.
			float const step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
			for (Circle const & circle : circles)
			{
				Vector previous = circle.first;
				for (int segment = 1; segment <= segments; ++segment)
				{
					float const angle = step * static_cast<float>(segment);
					Vector const outward = circle.first * std::cos(angle) + circle.second * std::sin(angle);
					// With culling, a chord is kept only when its end's outward direction has a
					// dot product of at most 0.1 with direction; without culling all are kept.
					// Duration 0 makes them untimed lines for the next draw.
					if (!cull || outward.dot(direction) <= 0.1f)
						drawLine(circle.color, depthTested, origin + previous * radius, origin + outward * radius, 0.0f);
					previous = outward;
				}
			}
		}

		void drawFrame(Transform const & transform, bool const depthTested, float const size) override
		{
			queue(new FrameDebugPrimitive(transform, depthTested, size));
		}

		void drawLine2d(PackedArgb const colour, int const x0, int const y0, int const x1, int const y1) override
		{
			m_lines2d.emplace_back(colour, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1));
		}

		void drawLine(PackedArgb const colour, bool const depthTested, Vector const & start, Vector const & end, float const duration) override
		{
			// A positive duration keeps the line for later draws, and zero or below draws it once.
			// Example: duration 1.0 with clears 0.4 apart leaves 0.6, then 0.2, then -0.2, so the
			// line appears in three draws. List 0 is depth tested, list 1 is not.
			if (duration > 0.0f)
				m_timedLines[depthTested ? 0 : 1].push_back(TimedLine{duration, GraphicsUtilities::Line3d(colour, start, end)});
			else
				m_lines3d[depthTested ? 0 : 1].emplace_back(colour, start, end);
		}

		void drawIndexedTriangleList(Transform const & transform, PackedArgb const colour, bool const depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices) override
		{
			// An empty vertex or index list is fatal rather than queued.
			FATAL(positions.empty() || indices.empty(), ("no triangles"));
			queue(new IndexedTriangleListDebugPrimitive(transform, colour, depthTested, positions, indices));
		}

		void drawNormals(Transform const & transform, PackedArgb const colour, bool const depthTested, std::vector<Vector> const & positions, std::vector<Vector> const & normals, float const length) override
		{
			queue(new NormalsDebugPrimitive(transform, colour, depthTested, positions, normals, length));
		}

		void drawRectangle2d(PackedArgb const colour, Rectangle2d const & rectangle) override
		{
			// Queued as four 2-D lines, not as a primitive.
			addRectangle(colour, rectangle.getX0(), rectangle.getY0(), rectangle.getX1(), rectangle.getY1());
		}

		void drawRectangle2d(PackedArgb const colour, IntRectangle const & rectangle) override
		{
			addRectangle(colour, static_cast<float>(rectangle.getX0()), static_cast<float>(rectangle.getY0()), static_cast<float>(rectangle.getX1()), static_cast<float>(rectangle.getY1()));
		}

		void drawSphere(Transform const & transform, PackedArgb const colour, bool const depthTested, Sphere const & sphere) override
		{
			queue(new SphereDebugPrimitive(transform, colour, depthTested, sphere));
		}

		void drawSpline(PackedArgb const colour, Vector const & p0, Vector const & p1, Vector const & p2, Vector const & p3, int const segments) override
		{
			queue(new SplineDebugPrimitive(colour, p0, p1, p2, p3, segments));
		}

		int getTextWidth(char const * const text) override
		{
			std::shared_ptr<Font> const & font = FontList::getDefaultFont();
			// Without a default font, widths and heights are 0, so centring has no effect.
			return font ? font->getTextWidth(text) : 0;
		}

		int getTextHeight() override
		{
			std::shared_ptr<Font> const & font = FontList::getDefaultFont();
			return font ? font->getLineHeight() : 0;
		}

		void drawText2d(PackedArgb const colour, int x, int const y, char const * const text, bool const centred, bool const outlined, bool const clamped) override
		{
			// Centring for 2-D text is done at queue time with the font current then, unlike 3-D
			// text, which is centred at draw time.
			if (centred)
				x -= getTextWidth(text) / 2;
			// A null text is stored as an empty string.
			queue(new Text2dDebugPrimitive(colour, x, y, text ? text : "", outlined, clamped));
		}

		void drawText3d(PackedArgb const colour, Vector const & position, char const * const text, bool const centred, bool const outlined, bool const pinned) override
		{
			queue(new Text3dDebugPrimitive(colour, position, text ? text : "", centred, outlined, pinned));
		}

		void draw(Graphics::DrawInterface & drawInterface)
		{
			// Order: primitives, then 2-D lines, then the 3-D lists.
			for (std::unique_ptr<DebugPrimitive> const & primitive : m_primitives)
				primitive->draw(drawInterface);
			if (!m_lines2d.empty())
			{
				setShader(drawInterface, ShaderTemplateList::get2dColorShader());
				GraphicsUtilities::drawLine2dVector(drawInterface, m_lines2d);
			}
			// Depth-tested first.
			for (int list = 0; list < 2; ++list)
			{
				// Timed lines join this frame's untimed lines for drawing; clear then empties the
				// frame lists and ages the timed ones.
				for (TimedLine const & timedLine : m_timedLines[list])
					m_lines3d[list].push_back(timedLine.line);
				// An empty list skips setting its shader.
				if (m_lines3d[list].empty())
					continue;
				set3dShader(drawInterface, list == 0);
				GraphicsUtilities::drawLine3dVector(drawInterface, m_lines3d[list]);
			}
			// Clearing after each draw makes every untimed item appear in exactly one draw.
			clear();
		}

		void clear()
		{
			m_primitives.clear();
			m_lines2d.clear();
			m_lines3d[0].clear();
			m_lines3d[1].clear();
			// The elapsed time is taken between successive clears, whether clear came from draw or
			// from ClientDebugRenderer::clear.
			m_clock.update();
			float const elapsed = m_clock.getElapsedTime();
			for (std::vector<TimedLine> & timedLines : m_timedLines)
				for (size_t index = 0; index < timedLines.size();)
				{
					timedLines[index].remaining -= elapsed;
					if (timedLines[index].remaining > 0.0f)
						++index;
					else
					{
						// The last entry takes its place and is aged next.
						timedLines[index] = timedLines.back();
						// Timed lines do not keep their order across removals.
						timedLines.pop_back();
					}
				}
		}

	private:
		void queue(DebugPrimitive * const primitive)
		{
			// Owned at once, so the pool block goes back when the queue is cleared.
			std::unique_ptr<DebugPrimitive> owned(primitive);
			m_primitives.push_back(std::move(owned));
		}

		void addRectangle(PackedArgb const & colour, float const x0, float const y0, float const x1, float const y1)
		{
			// Edges run from corner (x0, y0) round through (x1, y0), (x1, y1) and (x0, y1) back to
			// the start.
			m_lines2d.emplace_back(colour, x0, y0, x1, y0);
			m_lines2d.emplace_back(colour, x1, y0, x1, y1);
			m_lines2d.emplace_back(colour, x1, y1, x0, y1);
			m_lines2d.emplace_back(colour, x0, y1, x0, y0);
		}

		std::vector<std::unique_ptr<DebugPrimitive>> m_primitives;
		std::vector<GraphicsUtilities::Line2d> m_lines2d;
		// Depth-tested, then not.
		std::vector<GraphicsUtilities::Line3d> m_lines3d[2];
		// Same index meaning as m_lines3d; these outlast a draw until their time runs out.
		std::vector<TimedLine> m_timedLines[2];
		// Measures the time between clears, which ages the timed lines.
		Clock m_clock;
	};

	class ClientDebugRendererDrawCommand final : public DrawCommand
	{
	public:
		explicit ClientDebugRendererDrawCommand(Implementation & implementation) :
			m_implementation(implementation)
		{
		}

		char const * getName() const override { return "ClientDebugRendererDrawCommand"; }

		void execute(Graphics::DrawInterface & drawInterface) override
		{
			m_implementation.draw(drawInterface);
		}

	private:
		// Refers to the implementation without owning it; remove drops the command before the
		// implementation.
		Implementation & m_implementation;
	};

	// Both are null before install and after remove; isInstalled, draw and clear test them.
	std::shared_ptr<Implementation> ms_implementation;
	std::shared_ptr<ClientDebugRendererDrawCommand> ms_drawCommand;
}

using namespace ClientDebugRendererNamespace;

void ClientDebugRenderer::install()
{
	// A second install is fatal.
	FATAL(ms_implementation, ("ClientDebugRenderer::install: already installed"));
	// Every pool exists before DebugRenderer can queue anything.
	BoxDebugPrimitive::installPool();
	CapsuleDebugPrimitive::installPool();
	Circle2dDebugPrimitive::installPool();
	Circle3dDebugPrimitive::installPool();
	FrameDebugPrimitive::installPool();
	IndexedTriangleListDebugPrimitive::installPool();
	NormalsDebugPrimitive::installPool();
	SphereDebugPrimitive::installPool();
	SplineDebugPrimitive::installPool();
	Text2dDebugPrimitive::installPool();
	Text3dDebugPrimitive::installPool();
	ms_implementation = std::make_shared<Implementation>();
	// From here on, DebugRenderer's calls reach this Implementation.
	DebugRenderer::install(ms_implementation);
	ms_drawCommand = std::make_shared<ClientDebugRendererDrawCommand>(*ms_implementation);
	ExitChain::add(&ClientDebugRenderer::remove, "ClientDebugRenderer");
}

bool ClientDebugRenderer::isInstalled()
{
	return ms_implementation != nullptr;
}

void ClientDebugRenderer::remove()
{
	// Clearing deletes queued primitives back into their pools, so the pools must still be in
	// place.
	clear();
	ms_drawCommand.reset();
	// An empty implementation detaches DebugRenderer.
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
	ms_implementation.reset();
}

void ClientDebugRenderer::draw(RenderInterface & renderInterface)
{
	// Does nothing before install or after remove; otherwise the command draws and clears the
	// queue when the render interface runs it.
	if (ms_drawCommand)
		renderInterface.executeDrawCommand(ms_drawCommand);
}

void ClientDebugRenderer::clear()
{
	if (ms_implementation)
		ms_implementation->clear();
}
