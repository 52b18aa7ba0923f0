#ifndef INCLUDED_BarkPropertyTemplate_H
#define INCLUDED_BarkPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <string>
#include <vector>

class DataFileReadInterface;

namespace BarkPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// What a non-player character that barks shows (tag "BRKP"): its portrait (an image atlas and
// an icon id), its names (the first is displayed), its barks, two client effect events and the
// height of its overhead bark page above it.
//
//   FORM "BRKP" > FORM "0000" to "0002" > CHUNK "DATA" {portrait atlas, portrait icon id; from
//     "0001" on the two client effect event names; in "0002" the overhead height},
//     CHUNK "NAME" of names, CHUNK "BARK" of barks
//
// Each read builds the template afresh and takes it only once the file has been read.
class BarkPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("BRKP"), &BarkPropertyTemplateNamespace::ms_className, makeTag("0002")>
{
public:
	// Binds "BRKP"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// The empty name, nothing named and an overhead height of 0.
	BarkPropertyTemplate();
	// Reads the form "BRKP" at the reader's position.
	BarkPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~BarkPropertyTemplate() override;

	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Checks the portrait with the icon validator and the events with the client effect event
	// table, naming the object template.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	std::string const & getPortraitAtlas() const;
	std::string const & getPortraitIconId() const;
	CrcString const & getClientEffectEvent1() const;
	CrcString const & getClientEffectEvent2() const;
	std::vector<CrcString> const & getNames() const;
	std::vector<CrcString> const & getBarks() const;
	float getOverheadHeight() const;

private:
	struct Fields
	{
		std::string portraitAtlas;
		std::string portraitIconId;
		CrcString clientEffectEvent1;
		CrcString clientEffectEvent2;
		std::vector<CrcString> names;
		std::vector<CrcString> barks;
		float overheadHeight = 0.0f;
	};

	static void remove();
	void load(DataFileReadInterface & reader);

	Fields m_fields;
};

#endif
