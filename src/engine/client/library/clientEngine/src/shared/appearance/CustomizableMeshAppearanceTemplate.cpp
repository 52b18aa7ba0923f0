/*
 * Reads, edits, saves and builds customizable mesh templates. load parses the reference name,
 * optional theme name, collision flag and per-shader entries, fetches the reference and theme,
 * then build turns each reference mesh primitive into a Primitive carrying its own modifiable
 * shader and, when tinted or remapped, its own vertex copy. Appearances ask a Primitive for
 * drawables: the mesh's own one, a LocalShaderPrimitive over the copied vertices, or a
 * WorldProjectionShaderPrimitive owning a cloned shader. decodeData and theme changes both rebuild
 * and then fire the changed event that appearances listen to.
 */
#include "shared/appearance/CustomizableMeshAppearanceTemplate.h"

#include "shared/appearance/AppearanceThemeList.h"
#include "shared/appearance/ColorTable.h"
#include "shared/appearance/CustomizableMeshAppearance.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/math/IndexedTriangleList.h"

namespace CustomizableMeshAppearanceTemplateNamespace
{
	char const * const cms_customizableClassName = "CustomizableMeshAppearanceTemplate";
	Tag const cms_customizableVersion0004 = makeTag("0004");
	Tag const cms_customizableVersion0005 = makeTag("0005");
	Tag const cms_customizableVersion0006 = makeTag("0006");
	Tag const cms_customizableDataTag = makeTag("DATA");
	Tag const cms_customizableShaderTag = makeTag("SHAD");

	char const * const cms_customizableReferenceField = "Reference AppearanceTemplate";
	char const * const cms_customizableThemeField = "AppearanceTheme";
	char const * const cms_customizableCollisionField = "Collision Enabled";

	// Opaque white and the whole-texture rectangle change nothing; Primitive compares against them
	// to decide whether to copy vertices.
	uint32 const cms_customizableOpaqueWhite = 0xffffffffu;
	Rectangle2d const cms_customizableWholeTexture(0.0f, 0.0f, 1.0f, 1.0f);

	// The flips swap the rectangle's edges, so the coordinates map mirrored.
	Rectangle2d flipRectangle(Rectangle2d const & rectangle, bool const flipU, bool const flipV)
	{
		// For example (0,0)-(1,1) flipped in U becomes (1,0)-(0,1), so u = 0 now maps to 1.
		return Rectangle2d(flipU ? rectangle.getX1() : rectangle.getX0(), flipV ? rectangle.getY1() : rectangle.getY0(), flipU ? rectangle.getX0() : rectangle.getX1(), flipV ? rectangle.getY0() : rectangle.getY1());
	}
}

using namespace CustomizableMeshAppearanceTemplateNamespace;

Tag const CustomizableMeshAppearanceTemplate::cms_tag = makeTag("CMSH");

void CustomizableMeshAppearanceTemplate::install()
{
	// A client engine over a shared engine without its object systems has no appearances.
	if (!AppearanceTemplateList::isInstalled())
		return;
	AppearanceTemplateList::assignBinding(cms_tag, cms_customizableClassName, "customizablemesh", create);
	// The remove step is queued only when the binding was made.
	ExitChain::add(CustomizableMeshAppearanceTemplate::remove, cms_customizableClassName);
}

void CustomizableMeshAppearanceTemplate::remove()
{
	AppearanceTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<AppearanceTemplate> CustomizableMeshAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<CustomizableMeshAppearanceTemplate>(fileName, reader);
}

CustomizableMeshAppearanceTemplate::CustomizableMeshAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AppearanceTemplate(fileName),
	m_referenceName(),
	m_reference(),
	m_themeName(),
	m_theme(),
	m_collisionEnabled(true),
	m_shaderEntries(),
	m_fetched(),
	m_primitives(),
	m_subscribedToTheme(false)
{
	load(reader);
}

CustomizableMeshAppearanceTemplate::~CustomizableMeshAppearanceTemplate()
{
	unsubscribeFromTheme();
}

void CustomizableMeshAppearanceTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Versions "0004" through "0006" are read; for any other tag the report is made, after which
	// the tag is still entered as the version form.
	if (version != cms_customizableVersion0004 && version != cms_customizableVersion0005 && version != cms_customizableVersion0006)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	reader.enterChunk(cms_customizableDataTag);
	reader.readString(m_referenceName);
	// "0004" has no theme string, so m_themeName stays empty for it.
	if (version != cms_customizableVersion0004)
		reader.readString(m_themeName);
	m_collisionEnabled = reader.readInt8() != 0;
	reader.exitChunk();

	while (!reader.isAtEndOfForm())
	{
		reader.enterChunk(cms_customizableShaderTag);
		CrcString shaderTemplateName;
		reader.readString(shaderTemplateName);
		// Indexing the map means a second "SHAD" chunk for the same shader template reuses the
		// earlier entry instead of adding one; before "0006" the flips keep their false defaults.
		ShaderEntry & entry = m_shaderEntries[shaderTemplateName];
		if (version == cms_customizableVersion0006)
		{
			entry.flipU = reader.readInt8() != 0;
			entry.flipV = reader.readInt8() != 0;
		}
		AppearanceTheme::readShaderEntryFields(reader, entry);
		reader.exitChunk();
	}

	reader.exitForm();
	reader.exitForm();

	// Empty names leave the reference and theme null; without a mesh reference build makes no
	// primitives.
	if (!m_referenceName.isEmpty())
		m_reference = AppearanceTemplateList::fetch(m_referenceName);
	if (!m_themeName.isEmpty())
		m_theme = AppearanceThemeList::fetch(m_themeName);
	build();
}

void CustomizableMeshAppearanceTemplate::build()
{
	// A reference that is missing or is not a mesh returns before anything is cleared, so the
	// existing primitives stay as they are.
	MeshAppearanceTemplate const * const mesh = m_reference ? m_reference->asMeshAppearanceTemplate() : nullptr;
	if (!mesh)
		return;

	// Reset so the cache holds only what this build's entries fetch.
	m_fetched = AppearanceTheme::Fetched();
	m_primitives.clear();
	int const count = mesh->getNumberOfPrimitives();
	m_primitives.reserve(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
	{
		std::shared_ptr<MeshAppearanceTemplate::Primitive const> const meshPrimitive = mesh->getPrimitive(i);
		ShaderTemplate const & shaderTemplate = *meshPrimitive->getShaderTemplate();
		// Each primitive gets its own modifiable shader from the mesh primitive's shader template,
		// so the theme or entry can change it without touching the mesh's shader.
		std::shared_ptr<Shader> const shader = shaderTemplate.createModifiableShader();
		PackedArgb tint(cms_customizableOpaqueWhite);
		Rectangle2d textureRectangle(cms_customizableWholeTexture);
		// A theme takes precedence: when one is set, the file's own entries and flips are not used
		// for any primitive.
		if (m_theme)
			m_theme->apply(shaderTemplate, *shader, tint, textureRectangle);
		else
		{
			// Entries are keyed by shader template name; a primitive whose shader has no entry
			// keeps white and the whole texture, so its Primitive draws the mesh's own vertices.
			ShaderEntries::const_iterator const found = m_shaderEntries.find(shaderTemplate.getName());
			if (found != m_shaderEntries.end())
			{
				AppearanceTheme::applyShaderEntry(found->second, *shader, tint, textureRectangle, &m_fetched);
				// The flip is applied to the rectangle the entry produced, after the tint and
				// textures were set.
				textureRectangle = flipRectangle(textureRectangle, found->second.flipU, found->second.flipV);
			}
		}
		m_primitives.push_back(std::make_shared<Primitive>(meshPrimitive, shader, tint, textureRectangle));
	}
}

void CustomizableMeshAppearanceTemplate::onThemeChanged()
{
	// Rebuilds first, then fires for this template, so subscribed appearances rebuild their
	// drawables from the new primitives.
	build();
	FileResource::getChangedEvent().fire(*this);
}

void CustomizableMeshAppearanceTemplate::subscribeToTheme()
{
	if (!m_theme)
		return;
	// Keyed to the theme's event context; the flag records the subscription so
	// unsubscribeFromTheme removes only one that was made.
	FileResource::getChangedEvent().subscribe(m_theme->getEventContextOwner(), this, &CustomizableMeshAppearanceTemplate::onThemeChanged);
	m_subscribedToTheme = true;
}

void CustomizableMeshAppearanceTemplate::unsubscribeFromTheme()
{
	if (!m_subscribedToTheme)
		return;
	FileResource::getChangedEvent().unsubscribe(m_theme->getEventContextOwner(), this, &CustomizableMeshAppearanceTemplate::onThemeChanged);
	m_subscribedToTheme = false;
}

void CustomizableMeshAppearanceTemplate::validate() const
{
	char const * const name = getName().getString();
	// Each check only warns; an empty theme name is not checked because a theme is optional.
	FileResourceExistsValidator::validate(m_referenceName, getName());
	if (!m_themeName.isEmpty())
		FileResourceExistsValidator::validate(m_themeName, getName());
	// Warns when neither a theme nor any shader entry changes the look.
	WARNING(!m_theme && m_shaderEntries.empty(), ("CustomizableMeshAppearanceTemplate::validate(%s): appearance doesn't customize anything", name));
	if (m_reference)
		WARNING(m_collisionEnabled && !m_reference->getCollisionExtent(), ("%s has collision but reference appearance %s has no collision extent", name, m_referenceName.getString()));
	else
		WARNING(true, ("%s has missing referenceAppearanceTemplate", name));
	// Only entries that pick a colour by name instead of giving RGB are looked up in the colour
	// table.
	for (auto const & entry : m_shaderEntries)
		if (entry.second.colorType != AppearanceTheme::CT_rgb)
			ColorTable::verifyColor(entry.second.colorName, getName());
}

void CustomizableMeshAppearanceTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Always writes "0006" with the theme string and both flips, so a "0004" or "0005" file is
	// written in the newest layout when saved.
	writer.insertForm(cms_customizableVersion0006);
	writer.insertChunk(cms_customizableDataTag);
	writer.writeString(m_referenceName, cms_customizableReferenceField);
	writer.writeString(m_themeName, cms_customizableThemeField);
	writer.writeBool(m_collisionEnabled, cms_customizableCollisionField);
	writer.exitChunk();
	for (auto const & [shaderTemplateName, entry] : m_shaderEntries)
	{
		writer.insertChunk(cms_customizableShaderTag);
		writer.writeString(shaderTemplateName, nullptr);
		writer.writeBool(entry.flipU, "Flip U");
		writer.writeBool(entry.flipV, "Flip V");
		AppearanceTheme::writeShaderEntryFields(writer, entry);
		writer.exitChunk();
	}
	writer.exitForm();
	writer.exitForm();
}

void CustomizableMeshAppearanceTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFileName(cms_customizableReferenceField, "Select MeshAppearanceTemplate", "mesh", m_referenceName, false);
	encoder.setFileName(cms_customizableThemeField, "Select AppearanceTheme", "theme", m_themeName, false);
	encoder.setBoolean(cms_customizableCollisionField, m_collisionEnabled);
}

void CustomizableMeshAppearanceTemplate::decodeData(DataEncoder const & encoder)
{
	CrcString referenceName;
	// The result is discarded: the local name starts empty and is used whether or not the field
	// was read.
	static_cast<void>(encoder.getFileName(cms_customizableReferenceField, referenceName));
	m_referenceName = referenceName;
	m_reference = referenceName.isEmpty() ? std::shared_ptr<AppearanceTemplate const>() : AppearanceTemplateList::fetch(referenceName);
	// A reference that is not a mesh is warned about and cleared, so build sees no mesh.
	if (m_reference && !m_reference->asMeshAppearanceTemplate())
	{
		WARNING(true, ("%s is not a MeshAppearanceTemplate", referenceName.getString()));
		m_referenceName = CrcString();
		m_reference.reset();
	}

	// The old subscription is removed before m_theme is replaced, because unsubscribing uses the
	// current theme's context.
	unsubscribeFromTheme();
	CrcString themeName;
	static_cast<void>(encoder.getFileName(cms_customizableThemeField, themeName));
	m_themeName = themeName;
	m_theme = themeName.isEmpty() ? std::shared_ptr<AppearanceTheme const>() : AppearanceThemeList::fetch(themeName);
	subscribeToTheme();

	bool collisionEnabled = m_collisionEnabled;
	static_cast<void>(encoder.getBoolean(cms_customizableCollisionField, collisionEnabled));
	// Collision stays on only with a reference that has a collision extent; for example, true from
	// the encoder with a reference lacking one stores false. A missing field keeps the current
	// value as the starting point.
	m_collisionEnabled = collisionEnabled && m_reference && m_reference->getCollisionExtent();

	// encodeData sends no shader entries, so they are dropped here and afterwards only a theme can
	// change the look.
	m_shaderEntries.clear();
	build();
	FileResource::getChangedEvent().fire(*this);
}

Tag CustomizableMeshAppearanceTemplate::getTag() const
{
	return cms_tag;
}

std::shared_ptr<Appearance> CustomizableMeshAppearanceTemplate::createAppearance(Object * const owner) const
{
	// Same ownership need as the state template: shared_from_this works because create makes the
	// template with make_shared.
	std::shared_ptr<CustomizableMeshAppearanceTemplate const> const self = std::static_pointer_cast<CustomizableMeshAppearanceTemplate const>(shared_from_this());
	return std::allocate_shared<CustomizableMeshAppearance>(Appearance::getAllocator(), owner, self);
}

std::shared_ptr<Extent const> CustomizableMeshAppearanceTemplate::getRenderExtent() const
{
	return m_reference ? m_reference->getRenderExtent() : std::shared_ptr<Extent const>();
}

std::shared_ptr<Extent const> CustomizableMeshAppearanceTemplate::getCollisionExtent() const
{
	// Null when collision is off, even if the reference has a collision extent.
	return m_reference && m_collisionEnabled ? m_reference->getCollisionExtent() : std::shared_ptr<Extent const>();
}

Transform const * CustomizableMeshAppearanceTemplate::findHardpoint(CrcString const & name) const
{
	return m_reference ? m_reference->findHardpoint(name) : nullptr;
}

void CustomizableMeshAppearanceTemplate::getHardpointNames(std::vector<CrcString> & names) const
{
	if (m_reference)
		m_reference->getHardpointNames(names);
}

void CustomizableMeshAppearanceTemplate::debugDraw(Transform const & transform) const
{
	if (m_reference)
		m_reference->drawDebugInformation(transform);
}

int CustomizableMeshAppearanceTemplate::getNumberOfPrimitives() const
{
	return static_cast<int>(m_primitives.size());
}

std::shared_ptr<CustomizableMeshAppearanceTemplate::Primitive const> CustomizableMeshAppearanceTemplate::getPrimitive(int const index) const
{
	int const count = getNumberOfPrimitives();
	// Valid indices run from 0 to count − 1; with 3 primitives, 3 or −1 is fatal.
	FATAL(index < 0 || index >= count, ("index %d out of range 0..%i", index, count));
	return m_primitives[static_cast<size_t>(index)];
}

std::shared_ptr<ShaderPrimitive> CustomizableMeshAppearanceTemplate::createShaderPrimitive(int const index) const
{
	return getPrimitive(index)->createShaderPrimitive();
}

std::shared_ptr<AppearanceTemplate const> const & CustomizableMeshAppearanceTemplate::getReference() const
{
	return m_reference;
}

std::shared_ptr<AppearanceTheme const> const & CustomizableMeshAppearanceTemplate::getTheme() const
{
	return m_theme;
}

bool CustomizableMeshAppearanceTemplate::isCollisionEnabled() const
{
	return m_collisionEnabled;
}

CustomizableMeshAppearanceTemplate::ShaderEntries const & CustomizableMeshAppearanceTemplate::getShaderEntries() const
{
	return m_shaderEntries;
}

// ======================================================================

CustomizableMeshAppearanceTemplate::Primitive::Primitive(std::shared_ptr<MeshAppearanceTemplate::Primitive const> const & meshPrimitive, std::shared_ptr<Shader> const & shader, PackedArgb const & tint, Rectangle2d const & textureRectangle) :
	m_meshPrimitive(meshPrimitive),
	m_shader(shader),
	m_vertexBuffer()
{
	// White and the whole texture change nothing: no copy is made and createShaderPrimitive falls
	// back to the mesh's own drawable.
	if (tint.getArgb() == cms_customizableOpaqueWhite && textureRectangle == cms_customizableWholeTexture)
		return;
	SystemVertexBuffer const & source = meshPrimitive->getVertexBuffer();
	VertexBufferFormat const & format = source.getFormat();
	// A format with neither a colour nor set 0 would be copied unchanged.
	if (source.getNumberOfVertices() <= 0 || (!format.hasFlags(VertexBufferFormat::VBF_color0) && format.getNumberOfTextureCoordinateSets() == 0))
		return;
	std::shared_ptr<SystemVertexBuffer> const copy = std::make_shared<SystemVertexBuffer>();
	{
		// The copy is written from the source, rewound, then tinted and remapped in place; the
		// inner scope ends the stream before the copy is stored.
		VertexBufferWriteStream stream = copy->lock(format, source.getNumberOfVertices());
		stream.write(source);
		stream.rewind();
		stream.modulateColorsAndMapTextureCoordinates(tint, textureRectangle);
	}
	m_vertexBuffer = copy;
}

CustomizableMeshAppearanceTemplate::Primitive::~Primitive() = default;

std::shared_ptr<ShaderPrimitive> CustomizableMeshAppearanceTemplate::Primitive::createShaderPrimitive() const
{
	// Without a copy the mesh primitive makes its own drawable, given this primitive's shader.
	if (!m_vertexBuffer)
		return m_meshPrimitive->createShaderPrimitive(m_shader);

	StaticShader const * const staticShader = m_shader->asStaticShader();
	// Only a static shader whose template projects onto the world is cloned; any other drawable
	// shares m_shader with every drawable made from this primitive.
	if (m_shader->getTemplate()->isWorldProjection() && staticShader)
	{
		// The projection is written into the material: every drawable needs a copy of its own.
		std::shared_ptr<StaticShader> const copy = staticShader->clone();
		copy->setModifiable();
		// shared_from_this holds because build makes every Primitive with make_shared; the
		// drawable keeps the Primitive and its copied vertices alive.
		return std::make_shared<WorldProjectionShaderPrimitive>(shared_from_this(), copy);
	}
	return std::make_shared<LocalShaderPrimitive>(shared_from_this(), m_shader);
}

std::shared_ptr<MeshAppearanceTemplate::Primitive const> const & CustomizableMeshAppearanceTemplate::Primitive::getMeshPrimitive() const
{
	return m_meshPrimitive;
}

std::shared_ptr<Shader> const & CustomizableMeshAppearanceTemplate::Primitive::getShader() const
{
	return m_shader;
}

std::shared_ptr<SystemVertexBuffer const> const & CustomizableMeshAppearanceTemplate::Primitive::getVertexBuffer() const
{
	return m_vertexBuffer;
}

// ======================================================================

CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::LocalShaderPrimitive(std::shared_ptr<Primitive const> const & primitive, std::shared_ptr<Shader> const & shader) :
	ShaderPrimitive(),
	m_primitive(primitive),
	m_shader(shader)
{
	// The copy only changes colours and texture coordinates, so the mesh primitive's sphere and
	// box still bound these vertices.
	setSphereExtent(primitive->getMeshPrimitive()->getSphere());
	setBoxExtent(primitive->getMeshPrimitive()->getBox());
}

CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::~LocalShaderPrimitive() = default;

std::shared_ptr<Shader> const & CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getShader() const
{
	return m_shader;
}

bool CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::intersect(Vector const & start, Vector const & end) const
{
	// Intersection tests use the mesh primitive's geometry, which matches the copy's positions.
	return m_primitive->getMeshPrimitive()->intersect(start, end);
}

bool CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::intersect(Vector const & start, Vector const & end, Vector & point) const
{
	return m_primitive->getMeshPrimitive()->intersect(start, end, point);
}

bool CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return m_primitive->getMeshPrimitive()->intersect(start, end, point, normal);
}

bool CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::isBatchable() const
{
	return true;
}

VertexBufferFormat CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getVertexBufferFormat() const
{
	// The format and vertex count come from the copied buffer; this drawable is only made when a
	// copy exists.
	return m_primitive->getVertexBuffer()->getFormat();
}

uint64 CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getCounts() const
{
	// Vertices are counted from the copy, indices from the mesh primitive, whose index buffer the
	// copy reuses.
	return makeCounts(m_primitive->getVertexBuffer()->getNumberOfVertices(), m_primitive->getMeshPrimitive()->getIndexBuffer().getNumberOfIndices());
}

void CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	// The mesh primitive writes from the copied buffer, transformed by this drawable's
	// object-to-world transform, and offsets its indices by baseVertex.
	m_primitive->getMeshPrimitive()->writeVertices(*m_primitive->getVertexBuffer(), getTransform_o2w(), vertices, indices, baseVertex);
}

float CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getAverageEdgeLength() const
{
	return m_primitive->getMeshPrimitive()->getIndexedTriangleList().computeAverageEdgeLength();
}

CustomizableMeshAppearanceTemplate::Primitive const & CustomizableMeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getTemplatePrimitive() const
{
	return *m_primitive;
}

// ======================================================================

CustomizableMeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive::WorldProjectionShaderPrimitive(std::shared_ptr<Primitive const> const & primitive, std::shared_ptr<StaticShader> const & shader) :
	LocalShaderPrimitive(primitive, shader),
	m_staticShader(shader.get())
{
}

CustomizableMeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive::~WorldProjectionShaderPrimitive() = default;

void CustomizableMeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive::update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent)
{
	LocalShaderPrimitive::update(view, transform_o2w, ownerExtent);
	// The base update runs first, then the cloned shader, held raw here but kept alive through the
	// base's shared pointer, is given the object's transform so each drawable projects from its
	// own object.
	MeshAppearanceTemplate::setWorldProjectionTransform(*m_staticShader, transform_o2w);
}
