#ifndef INCLUDED_TriggerPropertyTemplate_H
#define INCLUDED_TriggerPropertyTemplate_H

#include "shared/core/Types.h"
#include "shared/math/Vector2d.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/property/PropertyTemplate.h"

#include <string>
#include <vector>

class DataFileReadInterface;

namespace TriggerPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// A trigger on a game object: a block of values and responses, each with two prerequisite
// lists and two action lists. The zone server runs triggers; the client reads the whole
// structure, checks it against the object template holding it, counts that template as
// server-relevant, and makes no property.
//
//   FORM "TRIP" > FORM "0004" > CHUNK "DATA": string text, float x, float y, float, bool flag,
//                                 int32, bool attempt to use
//                             > FORM "RESP" per response > CHUNK "DATA": string name
//                                                        > FORM "BPRE" > optional FORM "PRQL"
//                                                        > FORM "TPRE" > optional FORM "PRQL"
//                                                        > FORM "BACT" > optional FORM "ACTL"
//                                                        > FORM "TACT" > optional FORM "ACTL"
//
// Versions before "0004" lack the attempt to use, before "0003" the flag and the integer; in
// "0001" a response holds its four lists bare (each optional), in "0000" one "PRQL" and one
// "ACTL" (its first lists).
class TriggerPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("TRIP"), &TriggerPropertyTemplateNamespace::ms_className, makeTag("0004")>
{
public:
	struct TriggerResponse
	{
		std::string name;
		ObjectPrerequisite::List bprePrerequisites;
		ObjectPrerequisite::List tprePrerequisites;
		ObjectAction::List bactActions;
		ObjectAction::List tactActions;
	};

	// Binds "TRIP" in the property template list and marks it a server tag; the exit chain
	// unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit TriggerPropertyTemplate(CrcString const & fileName);
	TriggerPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	std::string const & getDataText() const;
	Vector2d const & getDataVector() const;
	float getDataFloat() const;
	bool getDataFlag() const;
	int32 getDataInteger() const;
	bool getAttemptToUse() const;
	std::vector<TriggerResponse> const & getResponses() const;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns "%s must have a Usable property to attempt to use" when attempting to use without a
	// usable property template; validates every response's prerequisites and actions.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;
	// Reads the file again by name, the responses emptied first; a missing file is fatal.
	void reload() override;

private:
	void load(DataFileReadInterface & reader);
	static void readResponse(DataFileReadInterface & reader, int version, TriggerResponse & response);

	std::string m_dataText;
	Vector2d m_dataVector;
	float m_dataFloat;
	bool m_dataFlag;
	int32 m_dataInteger;
	bool m_attemptToUse;
	std::vector<TriggerResponse> m_responses;
};

#endif
