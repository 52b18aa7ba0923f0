#ifndef INCLUDED_ConversationPropertyTemplate_H
#define INCLUDED_ConversationPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/property/PropertyTemplate.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class DataFileReadInterface;

namespace ConversationPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// A dialogue between the player and a non-player character, in ".cnv" files of their own
// (tag "CVNP", base tag "IA_P"). The server leads: it names the character's requests and the
// player's responses by their ids, and the client looks their lines up here.
//
//   FORM "CVNP" > FORM "0004" to "0008" >
//     "0004"  CHUNK "DATA" {integer value, a float not kept}
//     "0005"  CHUNK "DATA" {integer value}
//     "0006"  CHUNK "DATA" {icon, enter event, leave event}, CHUNK "NAME", CHUNK "DATA" {integer value}
//     "0007"  as "0006", the first "DATA" ending with the overhead height
//     "0008"  CHUNK "DATA" {integer value, icon, enter, leave, overhead height, focus hardpoint}, CHUNK "NAME"
//     then FORM "NPCR" and FORM "PRSP" of "DITM" forms, then the optional forms "PPRQ",
//     "NPRQ" (prerequisites, one form each), "PACT" and "NACT" (actions, one form each)
//
// Each read builds the template afresh and takes it only once the file has been read: a
// reload of a missing or malformed file leaves the template as it was.
class ConversationPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("CVNP"), &ConversationPropertyTemplateNamespace::ms_className, makeTag("0008")>
{
public:
	class DialogueItem;
	typedef std::map<int32, std::shared_ptr<DialogueItem const>> DialogueItems;

	static Tag const cms_basePropertyTag;
	static char const * const cms_defaultFileName;

	// Binds "CVNP" with its default file, which must exist; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// The empty name, and one empty response of id 0.
	ConversationPropertyTemplate();
	// Reads the form "CVNP" at the reader's position.
	ConversationPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ConversationPropertyTemplate() override;

	// Warns about the items' events, prerequisites and actions (requests, then responses, by
	// id), then the template's own, its icon and its enter and leave events.
	void validate() const override;
	// A missing file only warns and changes nothing.
	void reload() override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns when the focus hardpoint is named and the object template lacks it.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	// Empty for an id no item has.
	std::shared_ptr<DialogueItem const> findNpcRequest(int32 id) const;
	std::shared_ptr<DialogueItem const> findPlayerResponse(int32 id) const;

	DialogueItems const & getNpcRequests() const;
	DialogueItems const & getPlayerResponses() const;
	int32 getIntegerValue() const;
	ObjectPrerequisite::List const & getPlayerPrerequisites() const;
	ObjectPrerequisite::List const & getNpcPrerequisites() const;
	ObjectAction::List const & getPlayerActions() const;
	ObjectAction::List const & getNpcActions() const;
	CrcString const & getIcon() const;
	CrcString const & getEnterEvent() const;
	CrcString const & getLeaveEvent() const;
	// The character's names for the popup; when there are any the client also draws an
	// overhead marker.
	std::vector<CrcString> const & getNames() const;
	float getOverheadHeight() const;
	// Empty for no close-up.
	CrcString const & getFocusHardpoint() const;

private:
	struct Fields
	{
		DialogueItems npcRequests;
		DialogueItems playerResponses;
		int32 integerValue = 0;
		ObjectPrerequisite::List playerPrerequisites;
		ObjectPrerequisite::List npcPrerequisites;
		ObjectAction::List playerActions;
		ObjectAction::List npcActions;
		CrcString icon;
		CrcString enterEvent;
		CrcString leaveEvent;
		std::vector<CrcString> names;
		float overheadHeight = 2.0f;
		CrcString focusHardpoint;
	};

	static void remove();
	void load(DataFileReadInterface & reader);

	Fields m_fields;
};

// One line of a dialogue, read from a form "DITM" and never changed:
//
//   FORM "DITM" > FORM "0003" > CHUNK "DATA" {id, text, npc event, player event, then pairs of
//     int32 to the end}, then the optional forms "PPRQ", "NPRQ", "PACT", "NACT"
class ConversationPropertyTemplate::DialogueItem
{
public:
	typedef std::vector<std::pair<int32, int32>> IntegerPairs;

	// Id 0 and nothing else.
	DialogueItem();
	// Reads the form "DITM" at the reader's position; forms of kinds not registered are dropped.
	explicit DialogueItem(DataFileReadInterface & reader);

	// The player's event, prerequisites and actions, then the character's, naming the owner.
	void validate(CrcString const & ownerName) const;

	int32 getId() const;
	CrcString const & getText() const;
	// Played on the character, with the player as the other object, when the line is used.
	CrcString const & getNpcEvent() const;
	// Played on the player, with the character as the other object.
	CrcString const & getPlayerEvent() const;
	ObjectPrerequisite::List const & getPlayerPrerequisites() const;
	ObjectPrerequisite::List const & getNpcPrerequisites() const;
	ObjectAction::List const & getPlayerActions() const;
	ObjectAction::List const & getNpcActions() const;
	IntegerPairs const & getIntegerPairs() const;

private:
	int32 m_id;
	CrcString m_text;
	CrcString m_npcEvent;
	CrcString m_playerEvent;
	ObjectPrerequisite::List m_playerPrerequisites;
	ObjectPrerequisite::List m_npcPrerequisites;
	ObjectAction::List m_playerActions;
	ObjectAction::List m_npcActions;
	IntegerPairs m_integerPairs;
};

#endif
