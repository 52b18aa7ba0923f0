/*
 * Holds the blob size of an "SBLP" template and makes the property that answers it. The size
 * starts at half extents 1 by 1, and load then overwrites it from the reader's version chunk.
 * reload repeats the read from the template's own file name. Binding goes through
 * PropertyTemplateKind, which is given the class and its name.
 */
#include "shared/property/ShadowBlobPropertyTemplate.h"

#include "shared/property/ShadowBlobProperty.h"

#include "shared/core/PropertyTemplateKind.h"

char const * const ShadowBlobPropertyTemplateNamespace::ms_className = "ShadowBlobPropertyTemplate";

void ShadowBlobPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<ShadowBlobPropertyTemplate>(ShadowBlobPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> ShadowBlobPropertyTemplate::create()
{
	// No file: the size stays at its 1 by 1 default.
	return std::make_shared<ShadowBlobPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ShadowBlobPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ShadowBlobPropertyTemplate>(fileName, reader);
}

ShadowBlobPropertyTemplate::ShadowBlobPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_halfExtents{1.0f, 1.0f}
{
}

ShadowBlobPropertyTemplate::ShadowBlobPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	ShadowBlobPropertyTemplate(fileName)
{
	// Reads over the 1 by 1 defaults that the delegated constructor has already set.
	load(reader);
}

ShadowBlobPropertyTemplate::~ShadowBlobPropertyTemplate() = default;

Tag ShadowBlobPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> ShadowBlobPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared pointer already, as both create
	// functions make it. The property keeps that pointer, so the template outlives it.
	std::shared_ptr<ShadowBlobPropertyTemplate const> const self = std::static_pointer_cast<ShadowBlobPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ShadowBlobProperty(owner, self));
}

void ShadowBlobPropertyTemplate::reload()
{
	// When the file cannot be opened, the current size is kept.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

float const * ShadowBlobPropertyTemplate::getHalfExtents() const
{
	return m_halfExtents;
}

float ShadowBlobPropertyTemplate::getHalfWidth() const
{
	return m_halfExtents[0];
}

float ShadowBlobPropertyTemplate::getHalfDepth() const
{
	return m_halfExtents[1];
}

void ShadowBlobPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Half width first, then half depth: the order that getHalfWidth and getHalfDepth index.
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] {
		m_halfExtents[0] = reader.readFloat();
		m_halfExtents[1] = reader.readFloat();
	});
}
