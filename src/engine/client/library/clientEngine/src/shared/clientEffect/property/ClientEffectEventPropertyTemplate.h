#ifndef INCLUDED_ClientEffectEventPropertyTemplate_H
#define INCLUDED_ClientEffectEventPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/PropertyTemplate.h"

#include <map>
#include <memory>
#include <vector>

class ClientEffectObjectTemplate;
class DataFileReadInterface;

namespace ClientEffectEventPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Which client effects an object of a kind plays for each client-effect event: events are
// keyed by the CRC-32C of their names, and an event plays every effect of its entry or, when
// the entry asks, one of them at random; each effect plays with its chance, attached to the
// object (at a hardpoint or its origin) or placed once where the object is.
//
//   FORM "CEFP" > FORM "0003" > per event FORM "CEFP": CHUNK "DATA" (eventName, bool
//   playOneAtRandom), then per effect CHUNK "EFFE" (client effect template name, bool
//   attachToObject, hardpointName, float chance)
//
// An event named in two forms of a file is one entry: the later flag, both effect lists.
class ClientEffectEventPropertyTemplate : public PropertyTemplateTemplate<makeTag("CEFP"), &ClientEffectEventPropertyTemplateNamespace::ms_className, makeTag("0003")>
{
public:
	static char const * const cms_defaultFileName;
	static char const * const cms_stripReportName;

	struct Effect
	{
		std::shared_ptr<ClientEffectObjectTemplate const> clientEffectTemplate;
		bool attachToObject = true;
		CrcString hardpointName;
		float chance = 1.0f;
	};

	struct Entry
	{
		CrcString eventName;
		bool playOneAtRandom = false;
		std::vector<Effect> effects;
	};

	typedef std::map<uint32, Entry> Events;

	// Binds "CEFP" in the property template list with its default file; the exit chain
	// unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	ClientEffectEventPropertyTemplate();
	ClientEffectEventPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ClientEffectEventPropertyTemplate() override;

	// Warns for event names that the client-effect event table lacks and for looping effects.
	void validate() const override;
	// "Strip Invalid ClientEffectEvents", which edits the data.
	void getDebugReportNames(DebugReportNames & names) const override;
	// The strip report drops every entry whose name the client-effect event table lacks.
	void debugReport(CrcString const & reportName) override;
	// Forgets every event and reads its own file again.
	void reload() override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;

	// Plays the entry of the id on the object; an id the template lacks plays nothing.
	void playEvent(uint32 eventId, Object & object, std::shared_ptr<Object> const & target) const;
	// After its chance, makes the effect with the data source of the object's root and adds it
	// to the world. A chance that is NaN or negative never plays.
	static void playEffect(Effect const & effect, Object & object, std::shared_ptr<Object> const & target);
	// The greatest end of the time ranges of the id's effects; 0 for an id it lacks.
	float getEventLength(uint32 eventId) const;

	Events const & getEvents() const;

private:
	static void remove();
	explicit ClientEffectEventPropertyTemplate(CrcString const & fileName);
	void load(DataFileReadInterface & reader);

	Events m_events;
};

#endif
