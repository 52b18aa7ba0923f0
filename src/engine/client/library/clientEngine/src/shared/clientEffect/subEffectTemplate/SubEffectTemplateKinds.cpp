/*
 * Defines the sub-effect template kinds that sit on tracks. Each kind sets its two track colours
 * in its constructor and builds its own sub-effect in createSubEffect; several kinds start that
 * sub-effect at once with their own fields. Fields round-trip two ways: through the editor's
 * DataEncoder, under a sub-encoder named for the kind, and through the data file via readOwn and
 * writeOwn, inside the kind's form tag. Kinds that hold a resource (appearance, shader, object,
 * sound) fetch it in refresh, so the kept pointer follows the stored file name. decode calls
 * refresh after reading, and so do the highlight constructor and the sound setter.
 */
#include "shared/clientEffect/subEffectTemplate/SubEffectTemplateKinds.h"

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierTrack.h"
#include "shared/clientEffect/subEffectObject/SubEffectObjects.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include <string>

namespace SubEffectTemplateKindsNamespace
{
	// Version and chunk tags shared by several kinds in getNewestVersion, isVersionRead, readOwn
	// and writeOwn.
	Tag const cms_templateTag0000 = makeTag("0000");
	Tag const cms_templateTag0001 = makeTag("0001");
	Tag const cms_templateTagClnt = makeTag("CLNT");
	Tag const cms_templateTagData = makeTag("DATA");

	// Colours in alpha, red, green, blue order, all fully opaque; each constructor passes two of
	// them to setTrackColors.
	PackedArgb const cms_templateGreen(255, 0, 255, 0);
	PackedArgb const cms_templateBlue(255, 0, 0, 255);
	PackedArgb const cms_templateCyan(255, 0, 255, 255);
	PackedArgb const cms_templateYellow(255, 255, 255, 0);
	PackedArgb const cms_templateRed(255, 255, 0, 0);
	PackedArgb const cms_templateMagenta(255, 255, 0, 255);
	PackedArgb const cms_templateWhite(255, 255, 255, 255);
	PackedArgb const cms_templateBlack(255, 0, 0, 0);

	// A kept resource stays empty for an empty name.
	template <typename Resource>
	std::shared_ptr<Resource const> fetchKept(CrcString const & fileName, std::shared_ptr<Resource const> (*fetch)(CrcString const &))
	{
		// An empty name yields a null pointer without calling fetch, so fetch never sees an empty
		// name; callers must allow for a null kept resource.
		return fileName.isEmpty() ? std::shared_ptr<Resource const>() : fetch(fileName);
	}

	// The kind's own sub-encoder, if the encoder has it.
	bool getOwn(DataEncoder const & encoder, char const * const name, DataEncoder & own)
	{
		// False when the encoder holds no sub-encoder of that name; callers then leave every field
		// as it was.
		return encoder.getSubEncoder(name, own);
	}
}

using namespace SubEffectTemplateKindsNamespace;

// ======================================================================

char const * const AnimationEventSubEffectTemplate::cms_name = "AnimationEventSubEffectTemplate";
char const * const AnimationEventSubEffectTemplate::cms_alias = "SubEffectTemplateAnimationEvent";

AnimationEventSubEffectTemplate::AnimationEventSubEffectTemplate()
{
	// Has no fields of its own here, so the constructor only sets the track colours.
	setTrackColors(cms_templateGreen, cms_templateBlack);
}

std::shared_ptr<SubEffect> AnimationEventSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	return AnimationEventSubEffect::make(*this, effect);
}

// ======================================================================

char const * const AnimationStateModifierSubEffectTemplate::cms_name = "AnimationStateModifierSubEffectTemplate";
// A null alias: this kind is known by cms_name alone.
char const * const AnimationStateModifierSubEffectTemplate::cms_alias = nullptr;

// add and remove default to true, the same values readOwn gives a version 0000 file, which stores
// neither flag.
AnimationStateModifierSubEffectTemplate::AnimationStateModifierSubEffectTemplate() :
	m_animationStateModifier(0),
	m_add(true),
	m_remove(true)
{
	setTrackColors(cms_templateBlue, cms_templateYellow);
}

std::shared_ptr<SubEffect> AnimationStateModifierSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	// The sub-effect is made from the effect and this template, then started on the effect before
	// it is returned, so callers always get a started sub-effect.
	std::shared_ptr<AnimationStateModifierSubEffect> const made = AnimationStateModifierSubEffect::make(effect, *this);
	made->start(effect);
	return made;
}

void AnimationStateModifierSubEffectTemplate::encode(DataEncoder & encoder) const
{
	SubEffectTemplate::encode(encoder);
	DataEncoder own;
	// The editor offers every name in the modifier table, with the name for the stored CRC as the
	// current choice; decode turns the chosen name back into its CRC.
	own.setStringSelection("animation state modifier", AnimationStateModifierTable::getModifiers(), AnimationStateModifierTable::getModifier(m_animationStateModifier));
	own.setBoolean("add", m_add);
	own.setBoolean("remove", m_remove);
	encoder.setSubEncoder("AnimationStateModifierSubEffect", own);
}

void AnimationStateModifierSubEffectTemplate::decode(DataEncoder const & encoder)
{
	SubEffectTemplate::decode(encoder);
	DataEncoder own;
	// Returns before reading anything when the sub-encoder is absent; there is no kept resource
	// here, so skipping refresh loses nothing.
	if (!getOwn(encoder, "AnimationStateModifierSubEffect", own))
		return;
	CrcString selected;
	// Stores the CRC of the chosen name, the same value getModifier maps back to a name in encode;
	// with no selection the old CRC stays.
	if (own.getStringSelection("animation state modifier", selected))
		m_animationStateModifier = selected.getCrc();
	// getBoolean leaves a flag as it was when its key is missing.
	own.getBoolean("add", m_add);
	own.getBoolean("remove", m_remove);
}

uint32 AnimationStateModifierSubEffectTemplate::getAnimationStateModifier() const
{
	return m_animationStateModifier;
}

bool AnimationStateModifierSubEffectTemplate::getAdd() const
{
	return m_add;
}

bool AnimationStateModifierSubEffectTemplate::getRemove() const
{
	return m_remove;
}

Tag AnimationStateModifierSubEffectTemplate::getFormTag() const
{
	return makeTag("ASMT");
}

Tag AnimationStateModifierSubEffectTemplate::getNewestVersion() const
{
	return cms_templateTag0001;
}

// Both layouts load, but writeOwn only ever writes the 0001 one.
bool AnimationStateModifierSubEffectTemplate::isVersionRead(Tag const version) const
{
	return version == cms_templateTag0001 || version == cms_templateTag0000;
}

void AnimationStateModifierSubEffectTemplate::readOwn(DataFileReadInterface & reader, Tag const version)
{
	// Layout: CHUNK "CLNT" holding uint32 modifier, then in version 0001 bool add and bool remove.
	reader.enterChunk(cms_templateTagClnt);
	m_animationStateModifier = reader.readUint32();
	// Reset before the version test, so a 0000 file, which lacks both bools, loads as adding and
	// removing instead of keeping values from an earlier load.
	m_add = true;
	m_remove = true;
	if (version == cms_templateTag0001)
	{
		m_add = reader.readBool();
		m_remove = reader.readBool();
	}
	reader.exitChunk();
}

void AnimationStateModifierSubEffectTemplate::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_templateTagClnt);
	// Always writes both bools, the 0001 layout that getNewestVersion names.
	writer.writeUint32(m_animationStateModifier, nullptr);
	writer.writeBool(m_add, nullptr);
	writer.writeBool(m_remove, nullptr);
	writer.exitChunk();
}

// ======================================================================

char const * const AppearanceSubEffectTemplate::cms_name = "AppearanceSubEffectTemplate";
char const * const AppearanceSubEffectTemplate::cms_alias = "SubEffectTemplateAppearance";

AppearanceSubEffectTemplate::AppearanceSubEffectTemplate() :
	m_clientOnly(false),
	m_templateFileName(),
	m_hardpoint(),
	m_appearanceTemplate()
{
	setTrackColors(cms_templateCyan, cms_templateBlack);
}

std::shared_ptr<SubEffect> AppearanceSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	// Made from this template alone, then started on the effect with the template's file name and
	// hardpoint.
	std::shared_ptr<AppearanceSubEffect> const made = AppearanceSubEffect::make(*this);
	made->start(effect, m_templateFileName, m_hardpoint);
	return made;
}

AppearanceSubEffectTemplate::~AppearanceSubEffectTemplate() = default;

void AppearanceSubEffectTemplate::encode(DataEncoder & encoder) const
{
	SubEffectTemplate::encode(encoder);
	DataEncoder own;
	own.setBoolean("isClientOnly", m_clientOnly);
	// The file picker is limited by the appearance list's selection filter.
	own.setFileName("appearanceTemplate", "Select AppearanceTemplate", AppearanceTemplateList::getFileSelectionFilter().c_str(), m_templateFileName, false);
	own.setString("hardpoint", m_hardpoint);
	encoder.setSubEncoder("AppearanceSubEffect", own);
}

void AppearanceSubEffectTemplate::decode(DataEncoder const & encoder)
{
	SubEffectTemplate::decode(encoder);
	DataEncoder own;
	// Fields are read only when the sub-encoder is present.
	if (getOwn(encoder, "AppearanceSubEffect", own))
	{
		own.getBoolean("isClientOnly", m_clientOnly);
		own.getFileName("appearanceTemplate", m_templateFileName);
		own.getString("hardpoint", m_hardpoint);
	}
	// Runs even when the sub-encoder is absent, so the kept appearance always matches the current
	// file name.
	refresh();
}

bool AppearanceSubEffectTemplate::isClientOnly() const
{
	return m_clientOnly;
}

CrcString const & AppearanceSubEffectTemplate::getTemplateFileName() const
{
	return m_templateFileName;
}

CrcString const & AppearanceSubEffectTemplate::getHardpoint() const
{
	return m_hardpoint;
}

std::shared_ptr<AppearanceTemplate const> const & AppearanceSubEffectTemplate::getAppearanceTemplate() const
{
	return m_appearanceTemplate;
}

Tag AppearanceSubEffectTemplate::getFormTag() const
{
	return makeTag("SETA");
}

Tag AppearanceSubEffectTemplate::getNewestVersion() const
{
	return cms_templateTag0000;
}

// The version is not used: the single layout is FORM "CLNT" > CHUNK "0000" with bool clientOnly,
// templateFileName, hardpoint.
void AppearanceSubEffectTemplate::readOwn(DataFileReadInterface & reader, Tag)
{
	reader.enterForm(cms_templateTagClnt);
	reader.enterChunk(cms_templateTag0000);
	m_clientOnly = reader.readBool();
	reader.readString(m_templateFileName);
	reader.readString(m_hardpoint);
	reader.exitChunk();
	reader.exitForm();
}

void AppearanceSubEffectTemplate::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_templateTagClnt);
	writer.insertChunk(cms_templateTag0000);
	writer.writeBool(m_clientOnly, "clientOnly");
	writer.writeString(m_templateFileName, "templateFileName");
	writer.writeString(m_hardpoint, "hardpoint");
	writer.exitChunk();
	writer.exitForm();
}

void AppearanceSubEffectTemplate::refresh()
{
	// An empty file name leaves the kept appearance null.
	m_appearanceTemplate = fetchKept<AppearanceTemplate>(m_templateFileName, &AppearanceTemplateList::fetch);
}

// ======================================================================

char const * const CameraSubEffectTemplate::cms_name = "CameraSubEffectTemplate";
char const * const CameraSubEffectTemplate::cms_alias = "SubEffectTemplateCamera";

CameraSubEffectTemplate::CameraSubEffectTemplate()
{
	setTrackColors(cms_templateYellow, cms_templateBlack);
}

// The effect is not used; the camera sub-effect is made from the template alone.
std::shared_ptr<SubEffect> CameraSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	return CameraSubEffect::make(*this);
}

// ======================================================================

char const * const ColorMultiplierSubEffectTemplate::cms_name = "ColorMultiplierSubEffectTemplate";
char const * const ColorMultiplierSubEffectTemplate::cms_alias = "SubEffectTemplateColorMultiplier";

ColorMultiplierSubEffectTemplate::ColorMultiplierSubEffectTemplate()
{
	setTrackColors(cms_templateRed, cms_templateYellow);
}

std::shared_ptr<SubEffect> ColorMultiplierSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	return ColorMultiplierSubEffect::make(effect, *this);
}

void ColorMultiplierSubEffectTemplate::encode(DataEncoder & encoder) const
{
	SubEffectTemplate::encode(encoder);
	// An empty sub-encoder marks the kind in the editor data; it has no fields of its own,
	// matching the empty readOwn and writeOwn.
	encoder.setSubEncoder("ColorMultiplierSubEffect", DataEncoder());
}

Tag ColorMultiplierSubEffectTemplate::getFormTag() const
{
	return makeTag("SETC");
}

Tag ColorMultiplierSubEffectTemplate::getNewestVersion() const
{
	return cms_templateTag0000;
}

// Nothing is read or written inside this kind's form.
void ColorMultiplierSubEffectTemplate::readOwn(DataFileReadInterface &, Tag)
{
}

void ColorMultiplierSubEffectTemplate::writeOwn(DataFileWriteInterface &) const
{
}

// ======================================================================

char const * const GameEventSubEffectTemplate::cms_name = "GameEventSubEffectTemplate";
char const * const GameEventSubEffectTemplate::cms_alias = nullptr;

GameEventSubEffectTemplate::GameEventSubEffectTemplate()
{
	setTrackColors(cms_templateGreen, cms_templateBlack);
}

std::shared_ptr<SubEffect> GameEventSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	return GameEventSubEffect::make(*this, effect);
}

// ======================================================================

char const * const HighlightSubEffectTemplate::cms_name = "HighlightSubEffectTemplate";
char const * const HighlightSubEffectTemplate::cms_alias = "SubEffectTemplateHighlight";
// The shader name a new highlight template starts with.
char const * const HighlightSubEffectTemplate::cms_defaultShaderTemplateName = "shader/highlight/default.sht";

HighlightSubEffectTemplate::HighlightSubEffectTemplate() :
	m_shaderTemplateName(cms_defaultShaderTemplateName),
	m_shaderTemplate(),
	m_renderBackfaces(true),
	m_extrusionDistance(0.01f),
	m_fadeTime(3.0f)
{
	setTrackColors(cms_templateRed, cms_templateYellow);
	// Fetches the default shader right away, so a new template holds it when the shader list is
	// installed.
	refresh();
}

std::shared_ptr<SubEffect> HighlightSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	return HighlightSubEffect::make(effect, *this);
}

HighlightSubEffectTemplate::~HighlightSubEffectTemplate() = default;

void HighlightSubEffectTemplate::encode(DataEncoder & encoder) const
{
	SubEffectTemplate::encode(encoder);
	DataEncoder own;
	// The file picker is limited to "shader".
	own.setFileName("shaderTemplate", "Select Shader", "shader", m_shaderTemplateName, false);
	own.setBoolean("renderBackfaces", m_renderBackfaces);
	own.setFloat("extrusionDistance", m_extrusionDistance);
	own.setFloat("fadeTime", m_fadeTime);
	encoder.setSubEncoder("HighlightSubEffect", own);
}

void HighlightSubEffectTemplate::decode(DataEncoder const & encoder)
{
	SubEffectTemplate::decode(encoder);
	DataEncoder own;
	// Fields are read only when the sub-encoder is present; refresh below runs either way.
	if (getOwn(encoder, "HighlightSubEffect", own))
	{
		own.getFileName("shaderTemplate", m_shaderTemplateName);
		own.getBoolean("renderBackfaces", m_renderBackfaces);
		own.getFloat("extrusionDistance", m_extrusionDistance);
		own.getFloat("fadeTime", m_fadeTime);
	}
	refresh();
}

CrcString const & HighlightSubEffectTemplate::getShaderTemplateName() const
{
	return m_shaderTemplateName;
}

std::shared_ptr<ShaderTemplate const> const & HighlightSubEffectTemplate::getShaderTemplate() const
{
	return m_shaderTemplate;
}

bool HighlightSubEffectTemplate::getRenderBackfaces() const
{
	return m_renderBackfaces;
}

float HighlightSubEffectTemplate::getExtrusionDistance() const
{
	return m_extrusionDistance;
}

float HighlightSubEffectTemplate::getFadeTime() const
{
	return m_fadeTime;
}

Tag HighlightSubEffectTemplate::getFormTag() const
{
	return makeTag("SETL");
}

Tag HighlightSubEffectTemplate::getNewestVersion() const
{
	return cms_templateTag0000;
}

void HighlightSubEffectTemplate::readOwn(DataFileReadInterface & reader, Tag)
{
	// Version ignored: FORM "STNM" > CHUNK "0000" with the shader name, bool renderBackfaces,
	// float extrusionDistance, float fadeTime.
	reader.enterForm(makeTag("STNM"));
	reader.enterChunk(cms_templateTag0000);
	reader.readString(m_shaderTemplateName);
	m_renderBackfaces = reader.readBool();
	m_extrusionDistance = reader.readFloat();
	m_fadeTime = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
}

void HighlightSubEffectTemplate::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertForm(makeTag("STNM"));
	writer.insertChunk(cms_templateTag0000);
	writer.writeString(m_shaderTemplateName, "shaderTemplateName");
	writer.writeBool(m_renderBackfaces, "renderBackfaces");
	writer.writeFloat(m_extrusionDistance, "extrusionDistance");
	writer.writeFloat(m_fadeTime, "fadeTime");
	writer.exitChunk();
	writer.exitForm();
}

// Tools that make templates before the shader list is up get the name alone.
void HighlightSubEffectTemplate::refresh()
{
	// With the list not installed the pointer is null even for a non-empty name; when installed,
	// an empty name also gives null.
	m_shaderTemplate = ShaderTemplateList::isInstalled() ? fetchKept<ShaderTemplate>(m_shaderTemplateName, &ShaderTemplateList::fetch) : std::shared_ptr<ShaderTemplate const>();
}

// ======================================================================

char const * const LightSubEffectTemplate::cms_name = "LightSubEffectTemplate";
char const * const LightSubEffectTemplate::cms_alias = "SubEffectTemplateLight";

LightSubEffectTemplate::LightSubEffectTemplate() :
	m_hardpoint(),
	m_range(100.0f)
{
	setTrackColors(cms_templateMagenta, cms_templateWhite);
}

std::shared_ptr<SubEffect> LightSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	// Made from this template, then started on the effect with its hardpoint and range.
	std::shared_ptr<LightSubEffect> const made = LightSubEffect::make(*this);
	made->start(effect, m_hardpoint, m_range);
	return made;
}

void LightSubEffectTemplate::encode(DataEncoder & encoder) const
{
	SubEffectTemplate::encode(encoder);
	DataEncoder own;
	own.setFloat("lightRange", m_range);
	own.setString("hardpoint", m_hardpoint);
	encoder.setSubEncoder("LightSubEffect", own);
}

void LightSubEffectTemplate::decode(DataEncoder const & encoder)
{
	SubEffectTemplate::decode(encoder);
	DataEncoder own;
	// Returns before reading when the sub-encoder is absent; no resource is kept, so there is
	// nothing to refresh.
	if (!getOwn(encoder, "LightSubEffect", own))
		return;
	// lightRange and hardpoint keep their values when their keys are missing; the range starts at
	// 100.
	own.getFloat("lightRange", m_range);
	own.getString("hardpoint", m_hardpoint);
}

CrcString const & LightSubEffectTemplate::getHardpoint() const
{
	return m_hardpoint;
}

float LightSubEffectTemplate::getRange() const
{
	return m_range;
}

Tag LightSubEffectTemplate::getFormTag() const
{
	return makeTag("SFTL");
}

Tag LightSubEffectTemplate::getNewestVersion() const
{
	return cms_templateTag0000;
}

void LightSubEffectTemplate::readOwn(DataFileReadInterface & reader, Tag)
{
	// Version ignored: FORM "HARD" > CHUNK "0000" with hardpoint, then float range.
	reader.enterForm(makeTag("HARD"));
	reader.enterChunk(cms_templateTag0000);
	reader.readString(m_hardpoint);
	m_range = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
}

void LightSubEffectTemplate::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertForm(makeTag("HARD"));
	writer.insertChunk(cms_templateTag0000);
	writer.writeString(m_hardpoint, "hardpoint");
	writer.writeFloat(m_range, "range");
	writer.exitChunk();
	writer.exitForm();
}

// ======================================================================

char const * const ObjectSubEffectTemplate::cms_name = "ObjectSubEffectTemplate";
char const * const ObjectSubEffectTemplate::cms_alias = nullptr;
// The object template form that validate requires of any fetched object template.
char const * const ObjectSubEffectTemplate::cms_requiredObjectTemplateForm = "form/client_effect_object_template.otf";

ObjectSubEffectTemplate::ObjectSubEffectTemplate() :
	m_templateFileName(),
	m_hardpoint(),
	m_objectTemplate()
{
	setTrackColors(cms_templateCyan, cms_templateBlack);
}

std::shared_ptr<SubEffect> ObjectSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	// Made from this template, then started on the effect with its file name and hardpoint; the
	// name is passed even when refresh kept no template for it.
	std::shared_ptr<ObjectSubEffect> const made = ObjectSubEffect::make(*this);
	made->start(effect, m_templateFileName, m_hardpoint);
	return made;
}

ObjectSubEffectTemplate::~ObjectSubEffectTemplate() = default;

void ObjectSubEffectTemplate::encode(DataEncoder & encoder) const
{
	SubEffectTemplate::encode(encoder);
	DataEncoder own;
	// The file picker is limited to "object".
	own.setFileName("objectTemplate", "Select ObjectTemplate", "object", m_templateFileName, false);
	own.setString("hardpoint", m_hardpoint);
	encoder.setSubEncoder("ObjectSubEffect", own);
}

void ObjectSubEffectTemplate::decode(DataEncoder const & encoder)
{
	SubEffectTemplate::decode(encoder);
	DataEncoder own;
	if (getOwn(encoder, "ObjectSubEffect", own))
	{
		own.getFileName("objectTemplate", m_templateFileName);
		own.getString("hardpoint", m_hardpoint);
	}
	// Runs even when the sub-encoder is absent, so the kept object template follows the current
	// name.
	refresh();
}

void ObjectSubEffectTemplate::validate(CrcString const & context) const
{
	SubEffectTemplate::validate(context);
	// The warning's prefix, e.g. context "a" and type "ObjectSubEffectTemplate" give
	// "a|ObjectSubEffectTemplate".
	std::string const text = context.getStdString() + "|" + getTypeName().getStdString();
	// Only a fetched template is checked; a null one, from an empty name or a ".cef" name, gives
	// no warning.
	if (m_objectTemplate && m_objectTemplate->getObjectTemplateFormName() != CrcString(cms_requiredObjectTemplateForm))
		WARNING(true, ("%s: object template %s must have form %s", text.c_str(), m_objectTemplate->getName().getString(), cms_requiredObjectTemplateForm));
}

CrcString const & ObjectSubEffectTemplate::getTemplateFileName() const
{
	return m_templateFileName;
}

CrcString const & ObjectSubEffectTemplate::getHardpoint() const
{
	return m_hardpoint;
}

std::shared_ptr<ObjectTemplate const> const & ObjectSubEffectTemplate::getObjectTemplate() const
{
	return m_objectTemplate;
}

Tag ObjectSubEffectTemplate::getFormTag() const
{
	return makeTag("OSET");
}

Tag ObjectSubEffectTemplate::getNewestVersion() const
{
	return cms_templateTag0000;
}

void ObjectSubEffectTemplate::readOwn(DataFileReadInterface & reader, Tag)
{
	// Version ignored: one CHUNK "DATA" with templateFileName, then hardpoint.
	reader.enterChunk(cms_templateTagData);
	reader.readString(m_templateFileName);
	reader.readString(m_hardpoint);
	reader.exitChunk();
}

void ObjectSubEffectTemplate::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_templateTagData);
	writer.writeString(m_templateFileName, "templateFileName");
	writer.writeString(m_hardpoint, "hardpoint");
	writer.exitChunk();
}

// A client effect is not kept: one whose object track names itself, or a cycle of them,
// would otherwise refer back to itself while it loads. The sub-effect bounds their nesting.
void ObjectSubEffectTemplate::refresh()
{
	std::string const & name = m_templateFileName.getStdString();
	// Case-sensitive suffix test: "x.cef" is a client effect, "x.CEF" and names shorter than four
	// characters are not.
	bool const clientEffect = name.size() >= 4 && name.compare(name.size() - 4, 4, ".cef") == 0;
	// A client effect name leaves the pointer null, as does an empty name through fetchKept.
	m_objectTemplate = clientEffect ? std::shared_ptr<ObjectTemplate const>() : fetchKept<ObjectTemplate>(m_templateFileName, &ObjectTemplateList::fetch);
}

// ======================================================================

char const * const SoundSubEffectTemplate::cms_name = "SoundSubEffectTemplate";
char const * const SoundSubEffectTemplate::cms_alias = "SubEffectTemplateSound";

SoundSubEffectTemplate::SoundSubEffectTemplate() :
	m_soundTemplateFileName(),
	m_hardpoint(),
	m_soundTemplate()
{
	setTrackColors(cms_templateBlue, cms_templateYellow);
}

std::shared_ptr<SubEffect> SoundSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	// Made from this template, then started on the effect with its sound file name and hardpoint.
	std::shared_ptr<SoundSubEffect> const made = SoundSubEffect::make(*this);
	made->start(effect, m_soundTemplateFileName, m_hardpoint);
	return made;
}

SoundSubEffectTemplate::~SoundSubEffectTemplate() = default;

void SoundSubEffectTemplate::encode(DataEncoder & encoder) const
{
	SubEffectTemplate::encode(encoder);
	DataEncoder own;
	// The file picker is limited to "sound".
	own.setFileName("soundTemplate", "Select SoundTemplate", "sound", m_soundTemplateFileName, false);
	own.setString("hardpoint", m_hardpoint);
	encoder.setSubEncoder("SoundSubEffect", own);
}

void SoundSubEffectTemplate::decode(DataEncoder const & encoder)
{
	SubEffectTemplate::decode(encoder);
	DataEncoder own;
	if (getOwn(encoder, "SoundSubEffect", own))
	{
		own.getFileName("soundTemplate", m_soundTemplateFileName);
		own.getString("hardpoint", m_hardpoint);
	}
	refresh();
}

void SoundSubEffectTemplate::validate(CrcString const & context) const
{
	SubEffectTemplate::validate(context);
	// Nothing to check when no sound is kept or the sound is not 3-D.
	if (!m_soundTemplate || !m_soundTemplate->is3d())
		return;
	CrcString const soundModifier("SoundSubEffectModifier");
	// Any modifier on this track whose type name matches ends the check without a warning.
	for (SubEffectModifierTrack::Modifiers::value_type const & entry : getModifierTrack().getModifiers())
		if (entry.second->getTypeName() == soundModifier)
			return;
	// Reached only with a 3-D sound and no matching modifier on the track.
	WARNING(true, ("%s has track [%s] with 3d sound template [%s], but no SoundSubEffectModifier", context.getString(), getName().getString(), m_soundTemplateFileName.getString()));
}

CrcString const & SoundSubEffectTemplate::getSoundTemplateFileName() const
{
	return m_soundTemplateFileName;
}

void SoundSubEffectTemplate::setSoundTemplateFileName(CrcString const & soundTemplateFileName)
{
	// Refreshing here keeps the kept sound in step with the name set outside decode.
	m_soundTemplateFileName = soundTemplateFileName;
	refresh();
}

CrcString const & SoundSubEffectTemplate::getHardpoint() const
{
	return m_hardpoint;
}

std::shared_ptr<SoundTemplate const> const & SoundSubEffectTemplate::getSoundTemplate() const
{
	return m_soundTemplate;
}

Tag SoundSubEffectTemplate::getFormTag() const
{
	return makeTag("SETS");
}

Tag SoundSubEffectTemplate::getNewestVersion() const
{
	// readOwn ignores the version it is given and reads the same layout for every version.
	return cms_templateTag0001;
}

void SoundSubEffectTemplate::readOwn(DataFileReadInterface & reader, Tag)
{
	// FORM "CLNT" > CHUNK "0000" with soundTemplateFileName, then hardpoint; writeOwn writes the
	// same.
	reader.enterForm(cms_templateTagClnt);
	reader.enterChunk(cms_templateTag0000);
	reader.readString(m_soundTemplateFileName);
	reader.readString(m_hardpoint);
	reader.exitChunk();
	reader.exitForm();
}

void SoundSubEffectTemplate::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_templateTagClnt);
	writer.insertChunk(cms_templateTag0000);
	writer.writeString(m_soundTemplateFileName, "soundTemplateFileName");
	writer.writeString(m_hardpoint, "hardpoint");
	writer.exitChunk();
	writer.exitForm();
}

void SoundSubEffectTemplate::refresh()
{
	// An empty file name leaves the kept sound null, which validate treats as nothing to check.
	m_soundTemplate = fetchKept<SoundTemplate>(m_soundTemplateFileName, &SoundTemplateList::fetch);
}
