/*
 * An object action that only carries the name of a client-effect event. install registers tag
 * "PCEE" with the object action factory under two create functions, one that default-constructs
 * and one that also reads from a reader, and puts the unregistration on the exit chain. load
 * enters tag and version through ChunkForm, reads the name and exits, and write produces the same
 * layout in the same order, so the two must change together. Editing goes through encodeData and
 * decodeData on the field "cef", and validate checks the name against the client-effect event
 * table.
 */
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectAction/ObjectActionFactory.h"

namespace PlayClientEffectEventObjectActionNamespace
{
	char const * const cs_playClientEffectEventActionName = "PlayClientEffectEventObjectAction";
	// Passed to ChunkForm by both load and write, so reading and writing agree on it.
	Tag const cs_playClientEffectEventVersion = makeTag("0000");
	// Field key shared by write, encodeData and decodeData.
	char const * const cs_eventField = "cef";
}

Tag const PlayClientEffectEventObjectAction::cms_tag = makeTag("PCEE");

void PlayClientEffectEventObjectAction::install()
{
	// Both overloads are named create; each static_cast picks the one that matches its factory
	// slot.
	ObjectActionFactory::registerObjectAction(cms_tag, PlayClientEffectEventObjectActionNamespace::cs_playClientEffectEventActionName,
		static_cast<ObjectActionFactory::DefaultCreateFunction>(create), static_cast<ObjectActionFactory::ReaderCreateFunction>(create));
	ExitChain::add(remove, PlayClientEffectEventObjectActionNamespace::cs_playClientEffectEventActionName);
}

void PlayClientEffectEventObjectAction::remove()
{
	ObjectActionFactory::unregisterObjectAction(cms_tag);
}

std::shared_ptr<ObjectAction> PlayClientEffectEventObjectAction::create()
{
	return std::make_shared<PlayClientEffectEventObjectAction>();
}

std::shared_ptr<ObjectAction> PlayClientEffectEventObjectAction::create(DataFileReadInterface & reader)
{
	std::shared_ptr<PlayClientEffectEventObjectAction> const action = std::make_shared<PlayClientEffectEventObjectAction>();
	// The action starts with an empty name, and load then replaces it with the stored one.
	action->load(reader);
	return action;
}

PlayClientEffectEventObjectAction::PlayClientEffectEventObjectAction(CrcString const & eventName) :
	m_eventName(eventName)
{
}

// Empty: the action only carries its event name.
void PlayClientEffectEventObjectAction::perform(Object &) const
{
}

void PlayClientEffectEventObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, PlayClientEffectEventObjectActionNamespace::cs_playClientEffectEventVersion);
	writer.writeString(m_eventName.getString(), PlayClientEffectEventObjectActionNamespace::cs_eventField);
	ChunkForm::exit(writer);
}

Tag PlayClientEffectEventObjectAction::getTag() const
{
	return cms_tag;
}

void PlayClientEffectEventObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getStringSelection(PlayClientEffectEventObjectActionNamespace::cs_eventField, m_eventName);
}

void PlayClientEffectEventObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	// The editor's choices for "cef" are the names returned by ClientEffectEventTable::getEvents.
	encoder.setStringSelection(PlayClientEffectEventObjectActionNamespace::cs_eventField, ClientEffectEventTable::getEvents(), m_eventName);
}

std::string PlayClientEffectEventObjectAction::describe() const
{
	// For an event named "spark" this gives "PlayClientEffectEventObjectAction spark".
	return std::string(PlayClientEffectEventObjectActionNamespace::cs_playClientEffectEventActionName) + " " + m_eventName.getString();
}

char const * PlayClientEffectEventObjectAction::getName() const
{
	return PlayClientEffectEventObjectActionNamespace::cs_playClientEffectEventActionName;
}

void PlayClientEffectEventObjectAction::validate(CrcString const & ownerName, void *) const
{
	ClientEffectEventTable::validateEvent(m_eventName, ownerName);
}

CrcString const & PlayClientEffectEventObjectAction::getEventName() const
{
	return m_eventName;
}

void PlayClientEffectEventObjectAction::load(DataFileReadInterface & reader)
{
	// Must read in the order write writes: tag and version, then the one string.
	ChunkForm::enter(reader, cms_tag, PlayClientEffectEventObjectActionNamespace::cs_playClientEffectEventVersion);
	reader.readString(m_eventName);
	ChunkForm::exit(reader);
}
