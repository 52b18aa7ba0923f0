/*
 * A shader that takes its effect, render states and, until it owns a copy, its material from its
 * StaticShaderTemplate, while it keeps its own map from tag to texture. The constructor fills the
 * map and subscribes rebuildTextures to the file-changed event under the template's event context,
 * and the destructor removes that subscription, so each reload refills the map. A modifiable
 * shader may copy the material and swap textures. isEquivalent compares the effect, the textures
 * by their templates, each pass's render states and the material to decide whether primitives may
 * be batched.
 */
#include "shared/graphics/StaticShader.h"

#include "shared/graphics/Graphics.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/StaticShaderTemplate.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/graphics/RenderStateConstants.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/graphics/ShaderMaterialTemplate.h"

#include <map>

StaticShader::StaticShader(std::shared_ptr<StaticShaderTemplate const> const & shaderTemplate, bool const modifiable) :
	Shader(shaderTemplate),
	m_staticTemplate(shaderTemplate),
	m_modifiable(modifiable),
	m_ownMaterial(),
	m_textures(std::make_shared<TextureMap>())
{
	// Only this first fill happens directly; every later fill comes through the changed event.
	rebuildTextures();
	FileResource::getChangedEvent().subscribe(m_staticTemplate->getEventContextOwner(), this, &StaticShader::rebuildTextures);
}

StaticShader::~StaticShader()
{
	// Undoes exactly the constructor's subscription, so the event no longer calls this shader once
	// it is destroyed.
	FileResource::getChangedEvent().unsubscribe(m_staticTemplate->getEventContextOwner(), this, &StaticShader::rebuildTextures);
}

StaticShader const * StaticShader::asStaticShader() const
{
	return this;
}

StaticShader * StaticShader::asStaticShader()
{
	return this;
}

void StaticShader::applyPass(int const pass) const
{
	getEffect().applyPass(*this, pass);
}

ShaderMaterial const & StaticShader::getMaterial() const
{
	// Without its own copy the shader reads the template's material, so all unmodified shaders of
	// one template draw with the same material object.
	return m_ownMaterial ? *m_ownMaterial : m_staticTemplate->getMaterialTemplate()->getShaderMaterial();
}

Shader::TextureMap const & StaticShader::getTextures() const
{
	return *m_textures;
}

ShaderEffect const & StaticShader::getEffect() const
{
	return m_staticTemplate->getEffect();
}

RenderStateConstants const & StaticShader::getRenderStateConstants(int const pass) const
{
	return m_staticTemplate->getRenderStateConstants(pass);
}

void StaticShader::setModifiable()
{
	m_modifiable = true;
}

ShaderMaterial & StaticShader::getModifiableMaterial()
{
	FATAL(!m_modifiable, ("shader is not modifiable"));
	// The copy is made only on the first call and kept. From then on getMaterial returns it
	// instead of the template's.
	if (!m_ownMaterial)
		m_ownMaterial = m_staticTemplate->getMaterialTemplate()->createShaderMaterial();
	return *m_ownMaterial;
}

void StaticShader::setTexture(Tag const tag, std::shared_ptr<Texture> const & texture)
{
	FATAL(!m_modifiable, ("shader is not modifiable"));
	// Tags not already in the map are not added, so the map keeps exactly the template's tags
	// until the next rebuild.
	auto const entry = m_textures->find(tag);
	if (entry != m_textures->end())
		entry->second = texture;
}

std::shared_ptr<StaticShader> StaticShader::clone() const
{
	std::shared_ptr<StaticShader> const copy = std::make_shared<StaticShader>(m_staticTemplate, m_modifiable);
	// The clone always gets a material of its own, even when this shader has none, so editing the
	// clone's material reaches neither this shader nor the template.
	copy->m_ownMaterial = std::make_shared<ShaderMaterial>(getMaterial());
	// Only the pointer is copied: both shaders use one map, and a rebuild started through either
	// one's subscription clears and refills it for both.
	copy->m_textures = m_textures;
	return copy;
}

bool StaticShader::isEquivalent(StaticShader const & other) const
{
	// With the debug geometry info on, no two shaders are equivalent, not even a shader and
	// itself, so nothing is batched.
	if (Graphics::isDebugRenderGeometryInfo())
		return false;
	if (this == &other)
		return true;
	// Effects are compared by identity, not by content. Shaders whose effect is world-projected
	// are never batched.
	if (&getEffect() != &other.getEffect() || getEffect().isWorldProjection())
		return false;

	// Two shaders that share a map, such as a clone and its source, match without a walk.
	// Otherwise both sorted maps are walked in step, comparing tags and the templates behind the
	// textures. Two textures of one file therefore match, and an empty slot matches a texture that
	// has no template.
	if (m_textures != other.m_textures)
	{
		if (m_textures->size() != other.m_textures->size())
			return false;
		for (auto a = m_textures->begin(), b = other.m_textures->begin(); a != m_textures->end(); ++a, ++b)
		{
			if (a->first != b->first)
				return false;
			std::shared_ptr<TextureTemplate const> const templateA = a->second ? a->second->getTemplate() : std::shared_ptr<TextureTemplate const>();
			std::shared_ptr<TextureTemplate const> const templateB = b->second ? b->second->getTemplate() : std::shared_ptr<TextureTemplate const>();
			if (templateA != templateB)
				return false;
		}
	}

	// Only this shader's pass count is used; the effects are already known to be the same, so the
	// other shader's count is equal.
	for (int pass = 0; pass < m_staticTemplate->getNumberOfPasses(); ++pass)
		if (getRenderStateConstants(pass) != other.getRenderStateConstants(pass))
			return false;

	return getMaterial() == other.getMaterial();
}

void StaticShader::rebuildTextures()
{
	m_textures->clear();
	// Keyed by template address. The first lookup of a template yields an empty pointer, which
	// triggers createTexture, and later tags naming the same template reuse that texture.
	std::map<TextureTemplate const *, std::shared_ptr<Texture>> made;
	for (auto const & entry : m_staticTemplate->getTextureTemplates())
	{
		if (!entry.second)
		{
			// A placeholder keeps its tag with an empty texture, for the user to fill with
			// setTexture.
			m_textures->emplace(entry.first, std::shared_ptr<Texture>());
			continue;
		}
		std::shared_ptr<Texture> & texture = made[entry.second.get()];
		if (!texture)
			texture = entry.second->createTexture();
		m_textures->emplace(entry.first, texture);
	}
}
