/*
 * Defines three client object prerequisites. Each is registered with ObjectPrerequisiteFactory
 * under its tag by install and unregistered by remove, which install puts on the exit chain.
 * ClientCheckLocalPlayerObjectPrerequisite tests an optional nested prerequisite against the local
 * player instead of the object asked about. QualityObjectPrerequisite compares a stored flag with
 * the game window's high-quality preference. IntendedForLocalPlayerObjectPrerequisite asks the
 * object whether it is meant for the local player. Every type writes the same form layout its load
 * reads.
 */
#include "shared/objectPrerequisite/ClientObjectPrerequisites.h"

#include "shared/game/SessionEvents.h"
#include "shared/player/IntendedForPlayerProperty.h"
#include "shared/player/PlayerNameProperty.h"
#include "shared/window/GameWindow.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace ClientObjectPrerequisitesNamespace
{
	// Version tag shared by the two types with versioned data. Each load reports any other current
	// tag before entering this one.
	Tag const cs_clientVersion = makeTag("0000");
	// Optional form that wraps the nested prerequisite of the local-player check.
	Tag const cs_nestedTag = makeTag("OPRQ");
	// Label under which the nested prerequisite is both encoded and decoded.
	char const * const cs_nestedLabel = "prereq for local player";
	// Name the quality flag uses in the encoder and on its written byte.
	std::string const cs_highQualityName("High Quality");
}

using namespace ClientObjectPrerequisitesNamespace;

Tag const ClientCheckLocalPlayerObjectPrerequisite::cms_tag = makeTag("CCLP");
char const * const ClientCheckLocalPlayerObjectPrerequisite::cms_name = "ClientCheckLocalPlayerObjectPrerequisite";

// Registers both create overloads with the factory. The factory can build this type from data only
// after this has run.
void ClientCheckLocalPlayerObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_name, create, create);
	ExitChain::add(remove, cms_name);
}

void ClientCheckLocalPlayerObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> ClientCheckLocalPlayerObjectPrerequisite::create()
{
	return std::make_shared<ClientCheckLocalPlayerObjectPrerequisite>();
}

// Loads from the reader's current position, which must be at this type's form.
std::shared_ptr<ObjectPrerequisite> ClientCheckLocalPlayerObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<ClientCheckLocalPlayerObjectPrerequisite> const prerequisite = std::make_shared<ClientCheckLocalPlayerObjectPrerequisite>();
	prerequisite->load(reader);
	return prerequisite;
}

void ClientCheckLocalPlayerObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cs_clientVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cs_clientVersion);
	// Entered only when present; otherwise m_nested keeps the value it had. The nested data starts
	// with its own tag, which the factory uses to pick the type.
	if (reader.enterForm(cs_nestedTag, true))
	{
		m_nested = ObjectPrerequisiteFactory::create(reader);
		// Forms are left in reverse order: OPRQ, then the version form, then the outer form.
		reader.exitForm();
	}
	reader.exitForm();
	reader.exitForm();
}

std::shared_ptr<ObjectPrerequisite const> const & ClientCheckLocalPlayerObjectPrerequisite::getNested() const
{
	return m_nested;
}

void ClientCheckLocalPlayerObjectPrerequisite::setNested(std::shared_ptr<ObjectPrerequisite const> const & nested)
{
	m_nested = nested;
}

// The object passed in is ignored; the local player comes from PlayerNameProperty's session
// context via GetPlayerQuery. No session or no player gives false. A player with no nested
// prerequisite gives true; otherwise the nested prerequisite decides for that player.
bool ClientCheckLocalPlayerObjectPrerequisite::isSatisfied(Object const &) const
{
	std::shared_ptr<LocalEventContext> const session = PlayerNameProperty::getSessionEventContext();
	std::shared_ptr<Object> const player = session ? GetPlayerQuery::ask(*session) : std::shared_ptr<Object>();
	if (!player)
		return false;
	return !m_nested || m_nested->isSatisfied(*player);
}

// Example: if the nested prerequisite describes itself as "X", the result is
// "ClientCheckLocalPlayerObjectPrerequisite X".
std::string ClientCheckLocalPlayerObjectPrerequisite::describe() const
{
	if (!m_nested)
		return cms_name;
	return std::string(cms_name) + " " + m_nested->describe();
}

char const * ClientCheckLocalPlayerObjectPrerequisite::getName() const
{
	return cms_name;
}

// Encoding and decoding both go through the factory under cs_nestedLabel, so the two must stay
// paired.
void ClientCheckLocalPlayerObjectPrerequisite::encodeData(DataEncoder & encoder, void * const context) const
{
	ObjectPrerequisiteFactory::encodeObjectPrerequisite(cs_nestedLabel, m_nested, encoder, true, context);
}

void ClientCheckLocalPlayerObjectPrerequisite::decodeData(DataEncoder const & encoder, void * const context)
{
	ObjectPrerequisiteFactory::decodeObjectPrerequisite(cs_nestedLabel, m_nested, encoder, context);
}

// Mirrors load: OPRQ is written only when a nested prerequisite exists.
void ClientCheckLocalPlayerObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cs_clientVersion);
	if (m_nested)
	{
		writer.insertForm(cs_nestedTag);
		m_nested->write(writer);
		writer.exitForm();
	}
	writer.exitForm();
	writer.exitForm();
}

void ClientCheckLocalPlayerObjectPrerequisite::validate(CrcString const & ownerName, void * const context) const
{
	callValidate(m_nested, ownerName, context);
}

// ======================================================================

Tag const QualityObjectPrerequisite::cms_tag = makeTag("QUAL");
char const * const QualityObjectPrerequisite::cms_name = "QualityObjectPrerequisite";

void QualityObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_name, create, create);
	ExitChain::add(remove, cms_name);
}

void QualityObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> QualityObjectPrerequisite::create()
{
	return std::make_shared<QualityObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> QualityObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<QualityObjectPrerequisite> const prerequisite = std::make_shared<QualityObjectPrerequisite>();
	prerequisite->load(reader);
	return prerequisite;
}

// Here the version is a chunk holding one byte. Any non-zero byte reads as true, so a stored 2
// loads as high quality and is written back as 1.
void QualityObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cs_clientVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_clientVersion);
	m_highQuality = reader.readUint8() != 0;
	reader.exitChunk();
	reader.exitForm();
}

bool QualityObjectPrerequisite::getHighQuality() const
{
	return m_highQuality;
}

void QualityObjectPrerequisite::setHighQuality(bool const highQuality)
{
	m_highQuality = highQuality;
}

// The object is ignored; a false flag makes the prerequisite hold exactly when the preference is
// low quality.
bool QualityObjectPrerequisite::isSatisfied(Object const &) const
{
	return GameWindow::getHighQualityPreference() == m_highQuality;
}

// Yields "HighQuality == true" or "HighQuality == false".
std::string QualityObjectPrerequisite::describe() const
{
	return std::string("HighQuality == ") + (m_highQuality ? "true" : "false");
}

char const * QualityObjectPrerequisite::getName() const
{
	return cms_name;
}

// Uses the same name that write gives the byte, so encoder and file agree.
void QualityObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setBoolean(cs_highQualityName, m_highQuality);
}

void QualityObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getBoolean(cs_highQualityName, m_highQuality);
}

// Mirrors load: the byte is always written as 1 or 0.
void QualityObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cs_clientVersion);
	writer.writeUint8(m_highQuality ? 1 : 0, cs_highQualityName.c_str());
	writer.exitChunk();
	writer.exitForm();
}

void QualityObjectPrerequisite::validate(CrcString const &, void *) const
{
}

// ======================================================================

Tag const IntendedForLocalPlayerObjectPrerequisite::cms_tag = makeTag("IFLP");
char const * const IntendedForLocalPlayerObjectPrerequisite::cms_name = "IntendedForLocalPlayerObjectPrerequisite";

void IntendedForLocalPlayerObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_name, create, create);
	ExitChain::add(remove, cms_name);
}

void IntendedForLocalPlayerObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> IntendedForLocalPlayerObjectPrerequisite::create()
{
	return std::make_shared<IntendedForLocalPlayerObjectPrerequisite>();
}

// The form is entered and left without reading anything, so every loaded instance is alike.
std::shared_ptr<ObjectPrerequisite> IntendedForLocalPlayerObjectPrerequisite::create(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	reader.exitForm();
	return create();
}

// The player is asked of the object itself through GetPlayerQuery. IntendedForPlayerQuery then
// says whether the object is meant for that player.
bool IntendedForLocalPlayerObjectPrerequisite::isSatisfied(Object const & object) const
{
	// Asking changes nothing of the object's context.
	Object & asked = const_cast<Object &>(object);
	std::shared_ptr<Object> const player = GetPlayerQuery::ask(asked);
	return IntendedForPlayerQuery::ask(asked, false, player);
}

std::string IntendedForLocalPlayerObjectPrerequisite::describe() const
{
	return cms_name;
}

char const * IntendedForLocalPlayerObjectPrerequisite::getName() const
{
	return cms_name;
}

// There are no fields, so encoding and decoding have nothing to do.
void IntendedForLocalPlayerObjectPrerequisite::encodeData(DataEncoder &, void *) const
{
}

void IntendedForLocalPlayerObjectPrerequisite::decodeData(DataEncoder const &, void *)
{
}

// Writes only the form with no contents, which create(reader) enters and leaves.
void IntendedForLocalPlayerObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.exitForm();
}

void IntendedForLocalPlayerObjectPrerequisite::validate(CrcString const &, void *) const
{
}
