#ifndef INCLUDED_SimpleShaderPrimitiveSorter_H
#define INCLUDED_SimpleShaderPrimitiveSorter_H

#include "shared/graphics/ShaderPrimitiveSorter.h"

#include <memory>
#include <vector>

class Fog;
class PackedArgb;
class ShaderPrimitive;

// The sorter of every graphics world. Each draw asks every object's appearance to bring its
// primitives up to date for the view and collects them; primitives of cullable appearances
// are queued only when their world sphere is inside the frustum and at least
// "minimumScreenSpaceSize" pixels ("ClientEngine/SimpleShaderPrimitiveSorter") across, the
// others always. Queued primitives are marked drawn and counted in the frame's metrics.
class SimpleShaderPrimitiveSorter : public ShaderPrimitiveSorter
{
public:
	class LocalDrawCommand;

	// The world keeps the colour and the fog; the fog is not used when drawing.
	SimpleShaderPrimitiveSorter(std::string const & name, PackedArgb const * globalColor, Fog const * fog);
	~SimpleShaderPrimitiveSorter() override;

	// An object added twice is listed twice.
	void addObject(std::shared_ptr<Object> const & object) override;
	// Takes out every entry of the object.
	void removeObject(std::shared_ptr<Object> const & object) override;
	void draw(RenderInterface & renderInterface, std::shared_ptr<Frustum const> const & frustum) override;

	int getNumberOfObjects() const;

private:
	std::vector<std::shared_ptr<Object>> m_objects;
	std::vector<std::shared_ptr<ShaderPrimitive>> m_culledPrimitives;
	std::vector<std::shared_ptr<ShaderPrimitive>> m_unculledPrimitives;
	std::shared_ptr<LocalDrawCommand> const m_localDrawCommand;
	std::vector<std::shared_ptr<ShaderPrimitive>> m_primitiveScratch;
};

#endif
