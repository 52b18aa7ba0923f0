#ifndef INCLUDED_LightAppearance_H
#define INCLUDED_LightAppearance_H

#include "shared/graphics/GraphicsUtilities.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/appearance/Appearance.h"

#include <memory>
#include <vector>

class Light;
class SphereExtent;

// A wire marker that shows where a light of the graphics world stands: an arrow for a
// directional light, an octahedron for a point light, a cone for a spot light, drawn as
// coloured lines in world space. A light whose LightProperty is highlighted is drawn in
// opaque yellow, with guide lines in its own colour that show its reach. It has no template;
// segments hit its sphere of radius 2 and nothing else.
class LightAppearance : public Appearance
{
public:
	class LocalShaderPrimitive;

	explicit LightAppearance(Light * owner);
	~LightAppearance() override;

	std::shared_ptr<Extent const> getRenderExtent() const override;
	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

private:
	std::shared_ptr<LocalShaderPrimitive> const m_primitive;
	std::shared_ptr<SphereExtent const> const m_renderExtent;
};

class LightAppearance::LocalShaderPrimitive : public ShaderPrimitive
{
public:
	explicit LocalShaderPrimitive(Light * light);
	~LocalShaderPrimitive() override;

	// The engine's depth-tested vertex-colour shader.
	std::shared_ptr<Shader> const & getShader() const override;
	void draw(Graphics::DrawInterface & drawInterface) const override;
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	bool isBatchable() const override;

	// The marker's lines in world space; none for a light of an unknown type.
	std::vector<GraphicsUtilities::Line3d> makeLines() const;

private:
	Light * const m_light;
};

#endif
