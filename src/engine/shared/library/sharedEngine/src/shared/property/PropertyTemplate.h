#ifndef INCLUDED_PropertyTemplate_H
#define INCLUDED_PropertyTemplate_H

#include "shared/data/Tag.h"
#include "shared/resource/FileResource.h"

#include <memory>

class Object;
class ObjectTemplate;
class Property;

// The static data of a kind of property, read from a data file or embedded in an object
// template, from which the kind's properties are made.
class PropertyTemplate : public FileResource
{
public:
	explicit PropertyTemplate(CrcString const & fileName);
	~PropertyTemplate() override;

	// No kind registers handlers for these in this engine, so they do nothing.
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

	// The family an object template may hold only once.
	virtual Tag getBasePropertyTag() const = 0;
	virtual Tag getTag() const = 0;
	virtual char const * getClassName() const = 0;
	// May answer an empty pointer.
	virtual std::shared_ptr<Property> createProperty(Object & owner) const = 0;
	// Kinds warn here about data that does not suit the object template holding them.
	virtual void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const;
};

// Supplies a kind's tag and class name: class FooPropertyTemplate : public
// PropertyTemplateTemplate<makeTag("FOOP"), &FooPropertyTemplateNamespace::ms_className, makeTag("0001")>.
template <Tag TAG, char const * const * CLASS_NAME, Tag VERSION>
class PropertyTemplateTemplate : public PropertyTemplate
{
public:
	static Tag const cms_tag = TAG;
	// The kind's data version.
	static Tag const cms_version = VERSION;

	using PropertyTemplate::PropertyTemplate;

	Tag getTag() const override { return TAG; }
	char const * getClassName() const override { return *CLASS_NAME; }
};

#endif
