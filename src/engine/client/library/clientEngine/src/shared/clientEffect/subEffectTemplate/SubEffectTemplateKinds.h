#ifndef INCLUDED_SubEffectTemplateKinds_H
#define INCLUDED_SubEffectTemplateKinds_H

#include "shared/clientEffect/SubEffectTemplate.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/clientEffect/subEffectTemplate/TrackObjectKind.h"

class AppearanceTemplate;
class ObjectTemplate;
class ShaderTemplate;
class SoundTemplate;

// The kinds of track a client effect plays. Those without data of their own are the common
// form "STMP" alone; the others wrap it as each says. Kept resources are fetched after every
// read and editor decode so that they stay loaded while the template lives.

// Fires animation events on the effect's root object (its modifiers choose which).
class AnimationEventSubEffectTemplate : public TrackObjectKind<AnimationEventSubEffectTemplate, SubEffectTemplate, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	AnimationEventSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;
};

// Adds an animation-state modifier to the effect's target and removes it again.
//
//   FORM "ASMT" > FORM "0001" > "STMP", CHUNK "CLNT": uint32 modifier id (CRC of its name),
//   bool add, bool remove ("0000": the id alone, add and remove true)
class AnimationStateModifierSubEffectTemplate : public TrackObjectKind<AnimationStateModifierSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	AnimationStateModifierSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;

	uint32 getAnimationStateModifier() const;
	bool getAdd() const;
	bool getRemove() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	bool isVersionRead(Tag version) const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	uint32 m_animationStateModifier;
	bool m_add;
	bool m_remove;
};

// Plays an appearance (particles, as a rule) on a child of the effect at a hardpoint.
//
//   FORM "SETA" > FORM "0000" > "STMP", FORM "CLNT" > CHUNK "0000": bool clientOnly,
//   templateFileName, hardpoint
class AppearanceSubEffectTemplate : public TrackObjectKind<AppearanceSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	AppearanceSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;
	~AppearanceSubEffectTemplate() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;

	// Read, written and edited; nothing plays differently for it.
	bool isClientOnly() const;
	CrcString const & getTemplateFileName() const;
	CrcString const & getHardpoint() const;
	std::shared_ptr<AppearanceTemplate const> const & getAppearanceTemplate() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;
	void refresh() override;

private:
	bool m_clientOnly;
	CrcString m_templateFileName;
	CrcString m_hardpoint;
	std::shared_ptr<AppearanceTemplate const> m_appearanceTemplate;
};

// Holds the camera modifiers' track.
class CameraSubEffectTemplate : public TrackObjectKind<CameraSubEffectTemplate, SubEffectTemplate, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	CameraSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;
};

// Tints the effect's target and its children.
//
//   FORM "SETC" > FORM "0000" > "STMP"
class ColorMultiplierSubEffectTemplate : public TrackObjectKind<ColorMultiplierSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	ColorMultiplierSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;

	void encode(DataEncoder & encoder) const override;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;
};

// Hands game events to the effect's data source.
class GameEventSubEffectTemplate : public TrackObjectKind<GameEventSubEffectTemplate, SubEffectTemplate, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	GameEventSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;
};

// Outlines the effect's target.
//
//   FORM "SETL" > FORM "0000" > "STMP", FORM "STNM" > CHUNK "0000": shaderTemplateName, bool
//   renderBackfaces, float extrusionDistance, float fadeTime
class HighlightSubEffectTemplate : public TrackObjectKind<HighlightSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	static char const * const cms_defaultShaderTemplateName;
	HighlightSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;
	~HighlightSubEffectTemplate() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;

	CrcString const & getShaderTemplateName() const;
	std::shared_ptr<ShaderTemplate const> const & getShaderTemplate() const;
	bool getRenderBackfaces() const;
	float getExtrusionDistance() const;
	float getFadeTime() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;
	void refresh() override;

private:
	CrcString m_shaderTemplateName;
	std::shared_ptr<ShaderTemplate const> m_shaderTemplate;
	bool m_renderBackfaces;
	float m_extrusionDistance;
	float m_fadeTime;
};

// A point light at a hardpoint of the effect's target.
//
//   FORM "SFTL" > FORM "0000" > "STMP", FORM "HARD" > CHUNK "0000": hardpoint, float range
class LightSubEffectTemplate : public TrackObjectKind<LightSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	LightSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;

	CrcString const & getHardpoint() const;
	float getRange() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	CrcString m_hardpoint;
	float m_range;
};

// Makes an object (another effect, as a rule) as a child of the effect at a hardpoint.
//
//   FORM "OSET" > FORM "0000" > "STMP", CHUNK "DATA": templateFileName, hardpoint
class ObjectSubEffectTemplate : public TrackObjectKind<ObjectSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	static char const * const cms_requiredObjectTemplateForm;
	ObjectSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;
	~ObjectSubEffectTemplate() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	// Also warns when the object template is not a client-effect object's.
	void validate(CrcString const & context) const override;

	CrcString const & getTemplateFileName() const;
	CrcString const & getHardpoint() const;
	std::shared_ptr<ObjectTemplate const> const & getObjectTemplate() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;
	void refresh() override;

private:
	CrcString m_templateFileName;
	CrcString m_hardpoint;
	std::shared_ptr<ObjectTemplate const> m_objectTemplate;
};

// Plays a sound at a hardpoint of the effect's target (or without a place, for 2-D sounds).
//
//   FORM "SETS" > FORM "0001" > "STMP", FORM "CLNT" > CHUNK "0000": soundTemplateFileName,
//   hardpoint
class SoundSubEffectTemplate : public TrackObjectKind<SoundSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	SoundSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;
	~SoundSubEffectTemplate() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	// Also warns for a 3-D sound that no sound modifier moves.
	void validate(CrcString const & context) const override;

	CrcString const & getSoundTemplateFileName() const;
	// Also fetches the sound template again, as a read does.
	void setSoundTemplateFileName(CrcString const & soundTemplateFileName);
	CrcString const & getHardpoint() const;
	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;
	void refresh() override;

private:
	CrcString m_soundTemplateFileName;
	CrcString m_hardpoint;
	std::shared_ptr<SoundTemplate const> m_soundTemplate;
};

#endif
