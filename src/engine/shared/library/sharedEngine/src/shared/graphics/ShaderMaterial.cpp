/*
 * Holds a material's alpha test reference, a list of per-texture-unit vectors (u scroll, v scroll,
 * u scale, v scale) and named colour constants. MaterialWriter saves the reference and the list
 * but not the constants. encodeData and decodeData carry the same reference and list to and from
 * editor fields. Each list element is marked by an "entry" selection, and decoding keeps only
 * elements that have one.
 */
#include "shared/graphics/ShaderMaterial.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"

#include <string>

namespace ShaderMaterialNamespace
{
	// No scroll and unit scale, returned for any unit the list does not hold.
	Vector4 const cms_defaultUvScrollScale(0.0f, 0.0f, 1.0f, 1.0f);
	// Returned by reference for a missing constant, so it has to outlive every caller; a
	// namespace-scope constant does.
	FloatArgb const cms_missingConstant(1.0f, 1.0f, 0.0f, 1.0f);

	char const * const cms_alphaTestReferenceField = "alpha test reference";
	char const * const cms_uvScrollScaleListField = "texture unit uv scroll/scale";
	char const * const cms_entryField = "entry";
	char const * const cms_entryChoice = "<entry>";
	char const * const cms_uScrollField = "u scroll";
	char const * const cms_vScrollField = "v scroll";
	char const * const cms_uScaleField = "u scale";
	char const * const cms_vScaleField = "v scale";

	std::vector<CrcString> const & getUvScrollScaleEntryChoices()
	{
		// Built once, on the first call, and shared by every encoded element and template.
		static std::vector<CrcString> const choices{CrcString(cms_entryChoice)};
		return choices;
	}

	// The field's value, or the fallback when the editor left it out.
	float getUvScrollScaleFloat(DataEncoder const & encoder, char const * const name, float const fallback)
	{
		float value = fallback;
		encoder.getFloat(name, value);
		return value;
	}
}

using namespace ShaderMaterialNamespace;

ShaderMaterial::ShaderMaterial() :
	m_alphaTestReference(0.0f),
	m_uvScrollScales(),
	m_constants()
{
}

void ShaderMaterial::setAlphaTestReference(float const alphaTestReference)
{
	m_alphaTestReference = alphaTestReference;
}

int ShaderMaterial::getNumberOfUvScrollScales() const
{
	return static_cast<int>(m_uvScrollScales.size());
}

Vector4 const & ShaderMaterial::getUvScrollScale(int const index) const
{
	// Negative and too-large indices both yield the default instead of failing.
	if (index < 0 || index >= getNumberOfUvScrollScales())
		return cms_defaultUvScrollScale;
	return m_uvScrollScales[static_cast<size_t>(index)];
}

void ShaderMaterial::addUvScrollScale(Vector4 const & uvScrollScale)
{
	m_uvScrollScales.push_back(uvScrollScale);
}

void ShaderMaterial::clearUvScrollScales()
{
	m_uvScrollScales.clear();
}

// A linear search. An existing name is overwritten in place, so each name appears at most once in
// the list.
void ShaderMaterial::setFloatArgbConstant(CrcString const & name, FloatArgb const & value)
{
	for (Constant & constant : m_constants)
	{
		if (constant.name == name)
		{
			constant.value = value;
			return;
		}
	}
	m_constants.push_back(Constant{name, value});
}

FloatArgb const & ShaderMaterial::getFloatArgbConstant(CrcString const & name) const
{
	for (Constant const & constant : m_constants)
		if (constant.name == name)
			return constant.value;
	// Reached only when no name matched, and it always warns.
	WARNING(true, ("FloatArgbConstant %s could not be found", name.getString()));
	return cms_missingConstant;
}

void ShaderMaterial::encodeData(DataEncoder & encoder) const
{
	encoder.setFloat(cms_alphaTestReferenceField, m_alphaTestReference);

	DataEncoder elementTemplate;
	// The template for new list elements has an empty selection. Elements added from it stay empty
	// until an entry is chosen, and decodeData skips them.
	elementTemplate.setStringSelection(cms_entryField, getUvScrollScaleEntryChoices(), CrcString());
	std::vector<DataEncoder> elements;
	elements.reserve(m_uvScrollScales.size());
	for (Vector4 const & uvScrollScale : m_uvScrollScales)
	{
		DataEncoder element;
		element.setStringSelection(cms_entryField, getUvScrollScaleEntryChoices(), CrcString(cms_entryChoice));
		element.setFloat(cms_uScrollField, uvScrollScale.getX());
		element.setFloat(cms_vScrollField, uvScrollScale.getY());
		element.setFloat(cms_uScaleField, uvScrollScale.getZ());
		element.setFloat(cms_vScaleField, uvScrollScale.getW());
		elements.push_back(std::move(element));
	}
	encoder.setList(cms_uvScrollScaleListField, elementTemplate, elements);
}

void ShaderMaterial::decodeData(DataEncoder const & encoder)
{
	// An absent field leaves the reference unchanged.
	encoder.getFloat(cms_alphaTestReferenceField, m_alphaTestReference);

	std::vector<DataEncoder> elements;
	// With no list field the stored vectors stay as they are. A list that is present, even an
	// empty one, replaces them.
	if (!encoder.getList(cms_uvScrollScaleListField, elements))
		return;
	m_uvScrollScales.clear();
	for (DataEncoder const & element : elements)
	{
		std::string entry;
		// Unselected elements are dropped, so the unit count after decoding is the number of
		// selected elements. Later units move down to fill the gaps.
		if (!element.getStringSelection(cms_entryField, entry) || entry.empty())
			continue;
		// Missing fields fall back to 0 scroll and 1 scale, the same values as the default vector.
		m_uvScrollScales.emplace_back(
			getUvScrollScaleFloat(element, cms_uScrollField, 0.0f),
			getUvScrollScaleFloat(element, cms_vScrollField, 0.0f),
			getUvScrollScaleFloat(element, cms_uScaleField, 1.0f),
			getUvScrollScaleFloat(element, cms_vScaleField, 1.0f));
	}
}
