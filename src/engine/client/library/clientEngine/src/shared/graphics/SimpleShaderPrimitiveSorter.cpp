#include "shared/graphics/SimpleShaderPrimitiveSorter.h"

#include "shared/graphics/CameraView.h"
#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/ConfigFile.h"
#include "shared/graphics/Frustum.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace SimpleShaderPrimitiveSorterNamespace
{
	float const cms_defaultMinimumScreenSpaceSize = 8.0f;
}

using namespace SimpleShaderPrimitiveSorterNamespace;

// ======================================================================

// Culls the frame's primitives against the frustum and the minimum size and queues the rest.
class SimpleShaderPrimitiveSorter::LocalDrawCommand : public DrawCommand
{
public:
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
		for (std::shared_ptr<ShaderPrimitive> const & primitive : m_sorter.m_unculledPrimitives)
			queue(drawInterface, *primitive);

		Frustum const & frustum = *m_frustum;
		Vector const & eye = frustum.getTransform().getPosition();
		for (std::shared_ptr<ShaderPrimitive> const & primitive : m_sorter.m_culledPrimitives)
		{
			Sphere const & sphere = primitive->getSphere_w();
			if (!frustum.testSphereVisibility_w(sphere))
				continue;
			// A sphere too near to project has the largest radius, so it is drawn.
			float const screenRadius = frustum.computeScreenRadius(eye.magnitudeBetween(sphere.getCentre()), sphere.getRadius());
			if (2.0f * screenRadius >= m_minimumScreenSpaceSize)
				queue(drawInterface, *primitive);
		}

		drawInterface.setGlobalColor(*m_globalColor);
	}

private:
	static void queue(Graphics::DrawInterface & drawInterface, ShaderPrimitive & primitive)
	{
		primitive.markDrawn();
		drawInterface.getMetrics().incrementShaderPrimitiveCount();
	}

	PackedArgb const * const m_globalColor;
	Fog const * const m_fog;
	SimpleShaderPrimitiveSorter & m_sorter;
	std::shared_ptr<Frustum const> m_frustum;
	float const m_minimumScreenSpaceSize;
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
	m_objects.push_back(object);
}

void SimpleShaderPrimitiveSorter::removeObject(std::shared_ptr<Object> const & object)
{
	m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), object), m_objects.end());
}

int SimpleShaderPrimitiveSorter::getNumberOfObjects() const
{
	return static_cast<int>(m_objects.size());
}

void SimpleShaderPrimitiveSorter::draw(RenderInterface & renderInterface, std::shared_ptr<Frustum const> const & frustum)
{
	m_culledPrimitives.clear();
	m_unculledPrimitives.clear();

	CameraView const view(frustum, renderInterface.getViewport());
	for (std::shared_ptr<Object> const & object : m_objects)
	{
		std::shared_ptr<Appearance> const & appearance = object->getAppearance();
		if (!appearance)
			continue;

		appearance->updateShaderPrimitives(view, object->getTransform_o2w());
		m_primitiveScratch.clear();
		appearance->addShaderPrimitives(m_primitiveScratch, false);

		std::vector<std::shared_ptr<ShaderPrimitive>> & primitives = appearance->isCullable() ? m_culledPrimitives : m_unculledPrimitives;
		primitives.insert(primitives.end(), m_primitiveScratch.begin(), m_primitiveScratch.end());
	}

	m_localDrawCommand->setFrustum(frustum);
	renderInterface.executeDrawCommand(m_localDrawCommand);
}
