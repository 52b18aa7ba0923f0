/*
 * Draws one layer's objects. draw asks each object's appearance to update its shader primitives
 * for the camera view and gathers them into a culled list and an unculled list. It then hands the
 * frustum to one draw command, which this sorter owns and which reads those lists by reference.
 * When the render interface executes the command, it culls, sorts primitives into sort-layer
 * buckets with batchable ones in batches, and draws. The lists therefore have to stay as they are
 * until the command has executed; they are cleared only at the start of the next draw.
 */
#include "shared/graphics/SimpleShaderPrimitiveSorter.h"

#include "shared/graphics/CameraView.h"
#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderPrimitiveBatcher.h"
#include "shared/graphics/ShaderTemplate.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/ConfigFile.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/random/RandomGenerator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

namespace SimpleShaderPrimitiveSorterNamespace
{
	// Compared with a primitive's projected diameter, twice its screen radius.
	float const cms_defaultMinimumScreenSpaceSize = 8.0f;

	// One object's geometry figures beside it: its vertex count and vertices per index, placed
	// a little off its primitives' centre in a direction fixed for the object and fading with
	// distance from the camera; redder as vertices are shared less.
	void drawStatisticsLabel(std::vector<std::shared_ptr<ShaderPrimitive>> const & primitives)
	{
		if (primitives.empty())
			return;

		// Sums are kept in 64 bits across all of the object's primitives.
		int64 vertices = 0;
		int64 indices = 0;
		Vector centroid;
		for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
		{
			uint64 const counts = primitive->getCounts();
			vertices += ShaderPrimitive::getVertexCount(counts);
			indices += ShaderPrimitive::getIndexCount(counts);
			centroid += primitive->getSphere_w().getCentre();
		}
		// An object whose primitives have no indices gets no label, which also avoids dividing by
		// zero below.
		if (indices == 0)
			return;
		// The centre is the mean of the primitives' sphere centres.
		centroid /= static_cast<float>(primitives.size());

		// The seed comes from the first primitive's address, cut to 32 bits, so the offset
		// direction stays the same while that primitive object stays the same.
		RandomGenerator random(static_cast<int32>(reinterpret_cast<std::uintptr_t>(primitives.front().get())));
		Vector direction;
		direction.x = random.random(-1.0f, 1.0f);
		direction.y = random.random(-1.0f, 1.0f);
		direction.z = random.random(-1.0f, 1.0f);
		// A zero vector cannot be normalised, so it falls back to unit Y.
		if (!direction.normalize())
			direction = Vector::unitY;
		Vector const labelPoint = centroid + direction * 1.5f;

		// Example: 300 vertices over 600 indices gives a sharing of 0.5, the text "300 : 50.0",
		// and red 127 with green 128.
		float const sharing = static_cast<float>(vertices) / static_cast<float>(indices);
		char text[64];
		snprintf(text, sizeof(text), "%lld : %.1f", static_cast<long long>(vertices), static_cast<double>(sharing * 100.0f));

		Vector const & eye = Graphics::getRenderInterface().getCameraTransform().getPosition();
		// Fade is 0 up to 10 units from the eye and 1 from 30 units on. Alpha runs from 255 near
		// down to 32 far; at 20 units the fade is 0.5 and the alpha is 143.
		float const fade = std::clamp((eye.magnitudeBetween(centroid) - 10.0f) * 0.05f, 0.0f, 1.0f);
		// More vertices than indices would run red past its end.
		int const red = std::clamp(static_cast<int>(sharing * 255.0f), 0, 255);
		PackedArgb const color(static_cast<uint8>(32 + static_cast<int>(223.0f * (1.0f - fade))), static_cast<uint8>(red), static_cast<uint8>(255 - red), 0);

		DebugRenderer::drawText3d(color, labelPoint + Vector(0.0f, 0.1f, 0.0f), text, false, false, false);
		DebugRenderer::drawLine(color, false, centroid, labelPoint, 0.0f);
	}
}

using namespace SimpleShaderPrimitiveSorterNamespace;

// ======================================================================

// Culls the frame's primitives against the frustum and the minimum size, queues the rest by
// their shader's sort layer and draws the layers in ascending order: in each, the draw-first
// batches and singles, then the other batches and singles.
class SimpleShaderPrimitiveSorter::LocalDrawCommand : public DrawCommand
{
public:
	// The minimum size is read from the configuration once, when the command is built.
	LocalDrawCommand(PackedArgb const * const globalColor, Fog const * const fog, SimpleShaderPrimitiveSorter & sorter) :
		m_globalColor(globalColor),
		m_fog(fog),
		m_sorter(sorter),
		m_frustum(),
		m_minimumScreenSpaceSize(ConfigFile::getKeyFloat("ClientEngine/SimpleShaderPrimitiveSorter", "minimumScreenSpaceSize", cms_defaultMinimumScreenSpaceSize))
	{
	}

	char const * getName() const override { return "SimpleShaderPrimitiveSorter::LocalDrawCommand"; }

	void setFrustum(std::shared_ptr<Frustum const> const & frustum) { m_frustum = frustum; }

	void execute(Graphics::DrawInterface & drawInterface) override
	{
		// Primitives of appearances that are not cullable are queued without any test.
		for (std::shared_ptr<ShaderPrimitive> const & primitive : m_sorter.m_unculledPrimitives)
			queue(drawInterface, primitive);

		// setFrustum must have run before execute; draw always calls it just before executing.
		Frustum const & frustum = *m_frustum;
		Vector const & eye = frustum.getTransform().getPosition();
		for (std::shared_ptr<ShaderPrimitive> const & primitive : m_sorter.m_culledPrimitives)
		{
			Sphere const & sphere = primitive->getSphere_w();
			if (!frustum.testSphereVisibility_w(sphere))
				continue;
			// A sphere too near to project has the largest radius, so it is drawn.
			float const screenRadius = frustum.computeScreenRadius(eye.magnitudeBetween(sphere.getCentre()), sphere.getRadius());
			// Example: with the default of 8, a primitive needs a screen radius of at least 4 to
			// be drawn.
			if (2.0f * screenRadius >= m_minimumScreenSpaceSize)
				queue(drawInterface, primitive);
		}

		// The global colour is read through the pointer each time the command executes, so the
		// pointed-to colour must outlive the sorter.
		drawInterface.setGlobalColor(*m_globalColor);
		// The map goes through layers in ascending order. In each layer the draw-first group comes
		// first, and within a group the batches are drawn before the singles.
		for (std::pair<int32 const, Bucket> & bucket : m_buckets)
			for (Group & group : bucket.second.groups)
			{
				ShaderPrimitiveBatcher::drawAndClear(group.batches, drawInterface);
				drawSinglesAndClear(group.singles, drawInterface);
			}
	}

private:
	typedef std::vector<std::shared_ptr<ShaderPrimitive>> PrimitiveList;

	struct Group
	{
		ShaderPrimitiveBatcher::BatchList batches;
		PrimitiveList singles;
	};

	// The draw-first group, then the others.
	struct Bucket
	{
		Group groups[2];
	};

	// A primitive without a shader is counted as drawn but has nothing to draw with.
	void queue(Graphics::DrawInterface & drawInterface, std::shared_ptr<ShaderPrimitive> const & primitive)
	{
		// Every queued primitive is marked drawn and counted, whether or not it has a shader.
		primitive->markDrawn();
		std::shared_ptr<Shader> const & shader = primitive->getShader();
		if (shader)
		{
			ShaderTemplate const & shaderTemplate = *shader->getTemplate();
			// operator[] creates the bucket on first use, so a layer's bucket remains from then
			// on.
			Group & group = m_buckets[shaderTemplate.getSortLayer()].groups[shaderTemplate.isDrawFirst() ? 0 : 1];
			if (primitive->isBatchable())
				ShaderPrimitiveBatcher::addPrimitive(group.batches, primitive);
			else
				group.singles.push_back(primitive);
		}
		drawInterface.getMetrics().incrementShaderPrimitiveCount();
	}

	// Each primitive on its own, pass by pass in its own colour.
	static void drawSinglesAndClear(PrimitiveList & singles, Graphics::DrawInterface & drawInterface)
	{
		for (std::shared_ptr<ShaderPrimitive> const & primitive : singles)
		{
			std::shared_ptr<Shader> const & shader = primitive->getShader();
			// The two preparation calls run once per primitive; only setShader and draw repeat for
			// each pass.
			primitive->prepareToDraw(drawInterface);
			primitive->preDraw(drawInterface);
			// queue adds only primitives that have a shader, so this dereference has a shader to
			// read.
			int const passes = shader->getEffect().getNumberOfPasses();
			for (int pass = 0; pass < passes; ++pass)
			{
				drawInterface.setShader(shader, pass, primitive->getColor());
				primitive->draw(drawInterface);
			}
		}
		singles.clear();
	}

	PackedArgb const * const m_globalColor;
	Fog const * const m_fog;
	SimpleShaderPrimitiveSorter & m_sorter;
	std::shared_ptr<Frustum const> m_frustum;
	float const m_minimumScreenSpaceSize;
	// By sort layer; a layer's bucket stays, empty, once seen.
	std::map<int32, Bucket> m_buckets;
};

// ======================================================================

SimpleShaderPrimitiveSorter::SimpleShaderPrimitiveSorter(std::string const & name, PackedArgb const * const globalColor, Fog const * const fog) :
	ShaderPrimitiveSorter(name),
	m_objects(),
	m_culledPrimitives(),
	m_unculledPrimitives(),
	m_localDrawCommand(std::make_shared<LocalDrawCommand>(globalColor, fog, *this)),
	m_primitiveScratch()
{
}

SimpleShaderPrimitiveSorter::~SimpleShaderPrimitiveSorter() = default;

void SimpleShaderPrimitiveSorter::addObject(std::shared_ptr<Object> const & object)
{
	// Duplicates are not checked, so an object added twice is drawn twice.
	m_objects.push_back(object);
}

void SimpleShaderPrimitiveSorter::removeObject(std::shared_ptr<Object> const & object)
{
	// Erase-remove drops every copy of the object.
	m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), object), m_objects.end());
}

int SimpleShaderPrimitiveSorter::getNumberOfObjects() const
{
	return static_cast<int>(m_objects.size());
}

void SimpleShaderPrimitiveSorter::draw(RenderInterface & renderInterface, std::shared_ptr<Frustum const> const & frustum)
{
	// The previous frame's lists are emptied only here, after that frame's command has had its
	// chance to read them.
	m_culledPrimitives.clear();
	m_unculledPrimitives.clear();

	CameraView const view(frustum, renderInterface.getViewport());
	for (std::shared_ptr<Object> const & object : m_objects)
	{
		std::shared_ptr<Appearance> const & appearance = object->getAppearance();
		if (!appearance)
			continue;

		appearance->updateShaderPrimitives(view, object->getTransform_o2w());
		// The scratch vector keeps its capacity from one object to the next; each appearance adds
		// its primitives to the emptied vector.
		m_primitiveScratch.clear();
		appearance->addShaderPrimitives(m_primitiveScratch, false);
		if (Graphics::isDebugRenderGeometryInfo())
			drawStatisticsLabel(m_primitiveScratch);

		// Whether the appearance is cullable decides which list its primitives go to.
		std::vector<std::shared_ptr<ShaderPrimitive>> & primitives = appearance->isCullable() ? m_culledPrimitives : m_unculledPrimitives;
		primitives.insert(primitives.end(), m_primitiveScratch.begin(), m_primitiveScratch.end());
	}

	m_localDrawCommand->setFrustum(frustum);
	// Drawing happens when the render interface executes the command, which reads the lists filled
	// above.
	renderInterface.executeDrawCommand(m_localDrawCommand);
}
