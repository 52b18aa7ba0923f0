/*
 * Gives every sub-effect modifier the shared track-object part plus two switches, single shot and
 * local player. It carries them both through the tagged file forms and through the data encoder.
 * The layout is FORM "SFXM" > FORM "0001" > the track-object part, then FORM "EDGE" and FORM
 * "LCAL".
 */
#include "shared/clientEffect/SubEffectModifier.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace SubEffectModifierNamespace
{
	Tag const cms_subEffectModifierTag = makeTag("SFXM");
	Tag const cms_subEffectModifierVersion = makeTag("0001");
	Tag const cms_subEffectModifierEdgeTag = makeTag("EDGE");
	Tag const cms_subEffectModifierLocalTag = makeTag("LCAL");
	Tag const cms_subEffectModifierValueTag = makeTag("0000");
	char const * const cms_subEffectModifierEncoderName = "Modifier";

	// Each switch sits alone in its own form as FORM form > CHUNK "0000" > one bool. The two
	// switches share a chunk tag and differ only by their form.
	bool readModifierSwitch(DataFileReadInterface & reader, Tag const form)
	{
		reader.enterForm(form);
		reader.enterChunk(cms_subEffectModifierValueTag);
		bool const value = reader.readBool();
		reader.exitChunk();
		reader.exitForm();
		return value;
	}

	void writeModifierSwitch(DataFileWriteInterface & writer, Tag const form, bool const value, char const * const name)
	{
		writer.insertForm(form);
		writer.insertChunk(cms_subEffectModifierValueTag);
		writer.writeBool(value, name);
		writer.exitChunk();
		writer.exitForm();
	}
}

using namespace SubEffectModifierNamespace;

SubEffectModifier::SubEffectModifier() :
	TrackObject(),
	m_singleShot(false),
	m_localPlayer(false)
{
}

SubEffectModifier::~SubEffectModifier() = default;

CrcString const & SubEffectModifier::getTypeName() const
{
	static CrcString const s_typeName("SubEffectModifier");
	return s_typeName;
}

void SubEffectModifier::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_subEffectModifierTag);
	// Only version "0001" is known; any other tag is reported through DataFileUtilities before the
	// enter below.
	if (reader.getCurrentTag() != cms_subEffectModifierVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_subEffectModifierVersion);
	// The order is the track-object part first, then EDGE, then LCAL. Write uses the same order,
	// so changing only one of them leaves files that the other cannot read.
	TrackObject::read(reader);
	m_singleShot = readModifierSwitch(reader, cms_subEffectModifierEdgeTag);
	m_localPlayer = readModifierSwitch(reader, cms_subEffectModifierLocalTag);
	reader.exitForm();
	reader.exitForm();
}

void SubEffectModifier::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_subEffectModifierTag);
	writer.insertForm(cms_subEffectModifierVersion);
	TrackObject::write(writer);
	writeModifierSwitch(writer, cms_subEffectModifierEdgeTag, m_singleShot, "singleShot");
	writeModifierSwitch(writer, cms_subEffectModifierLocalTag, m_localPlayer, "localPlayer");
	writer.exitForm();
	writer.exitForm();
}

void SubEffectModifier::encode(DataEncoder & encoder) const
{
	TrackObject::encode(encoder);
	DataEncoder modifier;
	modifier.setBoolean("singleShot", m_singleShot);
	modifier.setBoolean("localPlayer", m_localPlayer);
	// The switches travel in a sub-encoder named "Modifier", kept apart from the track-object keys
	// that are written before it.
	encoder.setSubEncoder(cms_subEffectModifierEncoderName, modifier);
}

void SubEffectModifier::decode(DataEncoder const & encoder)
{
	TrackObject::decode(encoder);
	DataEncoder modifier;
	// An encoder without the "Modifier" sub-encoder still yields the track-object part, and both
	// switches keep the values they already had.
	if (!encoder.getSubEncoder(cms_subEffectModifierEncoderName, modifier))
		return;
	modifier.getBoolean("singleShot", m_singleShot);
	modifier.getBoolean("localPlayer", m_localPlayer);
}

bool SubEffectModifier::needsEndNotice() const
{
	// Returns false here, which matches the empty onEnd below.
	return false;
}

void SubEffectModifier::onEnd(ClientEffectObject & /*effect*/, std::shared_ptr<SubEffect> const & /*subEffect*/)
{
}

bool SubEffectModifier::isSingleShot() const
{
	return m_singleShot;
}

void SubEffectModifier::setSingleShot(bool const singleShot)
{
	m_singleShot = singleShot;
}

void SubEffectModifier::setLocalPlayer(bool const localPlayer)
{
	m_localPlayer = localPlayer;
}
