#ifndef INCLUDED_PlayClientEffectEventObjectAction_H
#define INCLUDED_PlayClientEffectEventObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The action by which the zone server plays a client-effect event on an object; the client
// keeps its data and does nothing when it runs:
//
//   FORM "PCEE" > CHUNK "0000" (string "cef": the event's name in the client-effect event table)
class PlayClientEffectEventObjectAction : public ObjectAction
{
public:
	static Tag const cms_tag;

	// Registers "PCEE" with the object action factory; the exit chain unregisters it.
	static void install();
	static std::shared_ptr<ObjectAction> create();
	static std::shared_ptr<ObjectAction> create(DataFileReadInterface & reader);

	explicit PlayClientEffectEventObjectAction(CrcString const & eventName = CrcString());

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	Tag getTag() const override;
	// Takes the selected name of "cef".
	void decodeData(DataEncoder const & encoder, void * context) override;
	// "cef" as a choice among the client-effect event table's names.
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	char const * getName() const override;
	// Warns "%s: unknown client effect event '%s'" for a name the table lacks.
	void validate(CrcString const & ownerName, void * context) const override;

	CrcString const & getEventName() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	CrcString m_eventName;
};

#endif
