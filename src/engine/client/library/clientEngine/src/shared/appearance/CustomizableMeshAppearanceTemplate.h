#ifndef INCLUDED_CustomizableMeshAppearanceTemplate_H
#define INCLUDED_CustomizableMeshAppearanceTemplate_H

#include "shared/appearance/AppearanceTheme.h"
#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/SystemVertexBuffer.h"

#include "shared/appearance/AppearanceTemplate.h"

#include <map>
#include <memory>
#include <vector>

class ImageAtlas;
class Shader;
class StaticShader;
class Texture;

// A mesh template (the reference) shown with its look changed per shader: a tint, textures
// replaced by tag with texture files or atlas images, and flipped texture coordinates; or,
// when it names a theme, the theme's look instead of its own entries.
//
//   FORM "CMSH" > FORM "0004" | "0005" | "0006" > CHUNK "DATA" (string: reference, "0005" on:
//   string theme, int8: collision enabled), then a CHUNK "SHAD" per shader (string: shader
//   template, "0006": int8 flip U, int8 flip V, then the fields of a theme's "SHAD")
//
// Each build makes one Primitive per reference primitive with a shader of its own and, when
// the tint or the rectangle changes anything, a recoloured copy of its vertices that every
// appearance of the template shares. Bound under "CMSH", kind "customizablemesh".
class CustomizableMeshAppearanceTemplate : public AppearanceTemplate
{
public:
	class Primitive;

	struct ShaderEntry : AppearanceTheme::ShaderEntry
	{
		bool flipU = false;
		bool flipV = false;
	};

	typedef std::map<CrcString, ShaderEntry> ShaderEntries;

	static Tag const cms_tag;

	// Binds "CMSH" on the appearance template list, when there is one; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	CustomizableMeshAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~CustomizableMeshAppearanceTemplate() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

	Tag getTag() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
	std::shared_ptr<Extent const> getRenderExtent() const override;
	std::shared_ptr<Extent const> getCollisionExtent() const override;
	Transform const * findHardpoint(CrcString const & name) const override;
	void getHardpointNames(std::vector<CrcString> & names) const override;
	void debugDraw(Transform const & transform) const override;

	int getNumberOfPrimitives() const;
	std::shared_ptr<Primitive const> getPrimitive(int index) const;
	// A new drawable of primitive index; fatal for an index outside the primitives.
	std::shared_ptr<ShaderPrimitive> createShaderPrimitive(int index) const;

	std::shared_ptr<AppearanceTemplate const> const & getReference() const;
	std::shared_ptr<AppearanceTheme const> const & getTheme() const;
	bool isCollisionEnabled() const;
	ShaderEntries const & getShaderEntries() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);
	void build();
	void onThemeChanged();
	void subscribeToTheme();
	void unsubscribeFromTheme();

	CrcString m_referenceName;
	std::shared_ptr<AppearanceTemplate const> m_reference;
	CrcString m_themeName;
	std::shared_ptr<AppearanceTheme const> m_theme;
	bool m_collisionEnabled;
	ShaderEntries m_shaderEntries;
	AppearanceTheme::Fetched m_fetched;
	std::vector<std::shared_ptr<Primitive const>> m_primitives;
	bool m_subscribedToTheme;
};

// One reference primitive with its own shader and, when tinted or re-mapped, its own
// recoloured vertices.
class CustomizableMeshAppearanceTemplate::Primitive : public std::enable_shared_from_this<Primitive>
{
public:
	class LocalShaderPrimitive;
	class WorldProjectionShaderPrimitive;

	Primitive(std::shared_ptr<MeshAppearanceTemplate::Primitive const> const & meshPrimitive, std::shared_ptr<Shader> const & shader, PackedArgb const & tint, Rectangle2d const & textureRectangle);
	~Primitive();
	Primitive(Primitive const &) = delete;
	Primitive & operator=(Primitive const &) = delete;

	std::shared_ptr<ShaderPrimitive> createShaderPrimitive() const;

	std::shared_ptr<MeshAppearanceTemplate::Primitive const> const & getMeshPrimitive() const;
	std::shared_ptr<Shader> const & getShader() const;
	// Empty when the primitive draws the mesh's own vertices.
	std::shared_ptr<SystemVertexBuffer const> const & getVertexBuffer() const;

private:
	std::shared_ptr<MeshAppearanceTemplate::Primitive const> const m_meshPrimitive;
	std::shared_ptr<Shader> const m_shader;
	std::shared_ptr<SystemVertexBuffer const> m_vertexBuffer;
};

// A drawable of a primitive's own vertices in object space, batched in world space.
class CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive : public ShaderPrimitive
{
public:
	LocalShaderPrimitive(std::shared_ptr<Primitive const> const & primitive, std::shared_ptr<Shader> const & shader);
	~LocalShaderPrimitive() override;

	std::shared_ptr<Shader> const & getShader() const override;
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	bool isBatchable() const override;
	VertexBufferFormat getVertexBufferFormat() const override;
	uint64 getCounts() const override;
	// The own vertices with the positions in world space, and the mesh's indices plus the base.
	void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const override;
	// −1 without indices.
	float getAverageEdgeLength() const override;

	Primitive const & getTemplatePrimitive() const;

private:
	bool passesBounds(Vector const & start, Vector const & end) const;

	std::shared_ptr<Primitive const> const m_primitive;
	std::shared_ptr<Shader> const m_shader;
};

// An own-vertices drawable whose shader projects onto the world: its shader is its own copy,
// told at each update where the object stands ("transform_o2w").
class CustomizableMeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive : public LocalShaderPrimitive
{
public:
	WorldProjectionShaderPrimitive(std::shared_ptr<Primitive const> const & primitive, std::shared_ptr<StaticShader> const & shader);
	~WorldProjectionShaderPrimitive() override;

	void update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent) override;

private:
	StaticShader * const m_staticShader;
};

#endif
