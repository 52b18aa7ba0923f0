/*
 * Reads, writes and checks a sub-effect template: the common track data, then its modifier track,
 * each inside its own versioned form. The template owns its modifier track from construction and
 * hands it out by reference. Validation runs the track's own checks, then warns for each modifier
 * the compatibility table rejects for this kind.
 */
#include "shared/clientEffect/SubEffectTemplate.h"

#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/SubEffectCompatibilityTable.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierTrack.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace SubEffectTemplateNamespace
{
	Tag const cms_subEffectTemplateTag = makeTag("STMP");
	Tag const cms_subEffectTemplateVersion = makeTag("0000");
	Tag const cms_subEffectTemplateTrackTag = makeTag("TRCK");
	Tag const cms_subEffectTemplateTrackVersion = makeTag("0000");
}

using namespace SubEffectTemplateNamespace;

SubEffectTemplate::SubEffectTemplate() :
	TrackObject(),
	m_modifierTrack(std::make_shared<SubEffectModifierTrack>())
{
}

SubEffectTemplate::~SubEffectTemplate() = default;

CrcString const & SubEffectTemplate::getTypeName() const
{
	// A function-local static, so every call returns the same name object.
	static CrcString const s_typeName("SubEffectTemplate");
	return s_typeName;
}

void SubEffectTemplate::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_subEffectTemplateTag);
	if (reader.getCurrentTag() != cms_subEffectTemplateVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_subEffectTemplateVersion);
	// The base's form comes before the track's; write emits them in the same order, which read
	// depends on.
	TrackObject::read(reader);
	reader.enterForm(cms_subEffectTemplateTrackTag);
	if (reader.getCurrentTag() != cms_subEffectTemplateTrackVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_subEffectTemplateTrackVersion);
	m_modifierTrack->read(reader);
	// The four exits close, in turn, the track's version form, TRCK, the template's version form
	// and STMP.
	reader.exitForm();
	reader.exitForm();
	reader.exitForm();
	reader.exitForm();
}

void SubEffectTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_subEffectTemplateTag);
	writer.insertForm(cms_subEffectTemplateVersion);
	TrackObject::write(writer);
	writer.insertForm(cms_subEffectTemplateTrackTag);
	writer.insertForm(cms_subEffectTemplateTrackVersion);
	m_modifierTrack->write(writer);
	writer.exitForm();
	writer.exitForm();
	writer.exitForm();
	writer.exitForm();
}

void SubEffectTemplate::validate(CrcString const & context) const
{
	m_modifierTrack->validate(context);
	for (SubEffectModifierTrack::Modifiers::value_type const & entry : m_modifierTrack->getModifiers())
		WARNING(!isModifierAllowed(*entry.second), ("%s: SubEffect of type [%s] cannot have a modifier of type [%s]", context.getString(), getTypeName().getString(), entry.second->getTypeName().getString()));
}

std::shared_ptr<SubEffect> SubEffectTemplate::createSubEffect(ClientEffectObject & /*effect*/) const
{
	// The effect argument is ignored; the new SubEffect is built from this template alone.
	return std::make_shared<SubEffect>(*this);
}

SubEffectModifierTrack & SubEffectTemplate::getModifierTrack()
{
	return *m_modifierTrack;
}

SubEffectModifierTrack const & SubEffectTemplate::getModifierTrack() const
{
	return *m_modifierTrack;
}

bool SubEffectTemplate::isModifierAllowed(SubEffectModifier const & modifier) const
{
	return SubEffectCompatibilityTable::isAllowed(getTypeName(), modifier.getTypeName());
}
