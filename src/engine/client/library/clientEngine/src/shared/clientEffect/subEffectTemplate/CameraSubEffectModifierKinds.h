#ifndef INCLUDED_CameraSubEffectModifierKinds_H
#define INCLUDED_CameraSubEffectModifierKinds_H

#include "shared/clientEffect/CameraFlags.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/subEffectTemplate/TrackObjectKind.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <vector>

class Cutscene;
class ShaderTemplate;

// The modifier kinds of the camera track. Each acts once per effect, in the first frame in
// which it is active: four hand a camera modifier to the effect's data source, the flash and
// the shake raise their event on the data source's camera object. Those that obey the
// camera-effect switch and find it off do nothing for that effect, then or later.

// Runs a cutscene through a CutsceneCameraModifier.
//
//   FORM "CCSE" > FORM "0001" > "SFXM", CHUNK "DATA": cutscene file name, bool
//   obeyCameraEffectDisable ("0000": the name alone)
class CameraCutsceneSubEffectModifier : public TrackObjectKind<CameraCutsceneSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	CameraCutsceneSubEffectModifier();
	~CameraCutsceneSubEffectModifier() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	std::shared_ptr<Cutscene const> const & getCutscene() const;
	bool getObeyCameraEffectDisable() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	bool isVersionRead(Tag version) const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	// An empty name keeps the cutscene there is; tools without the cutscene list keep none.
	void fetchCutscene(CrcString const & fileName);

	std::shared_ptr<Cutscene const> m_cutscene;
	bool m_obeyCameraEffectDisable;
};

// Raises camera flags for a while through a CameraDisableHudModifier.
//
//   FORM "SEDH" > FORM "0002" > "SFXM", CHUNK "DATA": float activeTime, bool
//   obeyCameraEffectDisable; FORM "CFLG" ("0001": the chunk alone, "0000": activeTime alone;
//   both raise all four flags)
class CameraDisableHudSubEffectModifier : public TrackObjectKind<CameraDisableHudSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	CameraDisableHudSubEffectModifier();
	~CameraDisableHudSubEffectModifier() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	float getActiveTime() const;
	bool getObeyCameraEffectDisable() const;
	CameraFlags const & getHudFlags() const;
	void setHudFlags(CameraFlags const & hudFlags);

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	bool isVersionRead(Tag version) const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	float m_activeTime;
	bool m_obeyCameraEffectDisable;
	CameraFlags m_hudFlags;
};

// Raises "CameraFlashEvent" on the camera object: both colours with the alpha of the flash
// percentage, the shader's name, the window's length and the fade time.
//
//   FORM "SMCF" > FORM "0002" > "SFXM", CHUNK "DATA": uint32 startColor, uint32 endColor, float
//   flashPercentage, float fadeTime, flashShaderName
class CameraFlashSubEffectModifier : public TrackObjectKind<CameraFlashSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	CameraFlashSubEffectModifier();
	~CameraFlashSubEffectModifier() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	// trunc(percentage × 255) after clamping the percentage to [0, 1] (NaN to 0): kept to its
	// low byte, 1.01 would give a flash of alpha 1 and a huge value no defined value at all.
	static uint8 getAlpha(float flashPercentage);

	PackedArgb getStartColor() const;
	PackedArgb getEndColor() const;
	float getFlashPercentage() const;
	void setFlashPercentage(float flashPercentage);
	float getFadeTime() const;
	CrcString const & getFlashShaderName() const;
	std::shared_ptr<ShaderTemplate const> const & getFlashShader() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;
	void refresh() override;

private:
	// Keeps the shader loaded while the template lives; tools without the shader list keep
	// the name alone.
	void fetchShader();

	PackedArgb m_startColor;
	PackedArgb m_endColor;
	float m_flashPercentage;
	float m_fadeTime;
	CrcString m_flashShaderName;
	std::shared_ptr<ShaderTemplate const> m_flashShader;
};

// Zooms through a CameraFovModifier (the field of view in degrees).
//
//   FORM "SECF" > FORM "0002" > "SFXM", CHUNK "DATA": float fieldOfView, leadinTime,
//   activeTime, leadoutTime, bool obeyCameraEffectDisable ("0001": the floats alone)
class CameraFovSubEffectModifier : public TrackObjectKind<CameraFovSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	CameraFovSubEffectModifier();
	~CameraFovSubEffectModifier() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	float getFieldOfView() const;
	float getLeadinTime() const;
	float getActiveTime() const;
	float getLeadoutTime() const;
	bool getObeyCameraEffectDisable() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	bool isVersionRead(Tag version) const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	float m_fieldOfView;
	float m_leadinTime;
	float m_activeTime;
	float m_leadoutTime;
	bool m_obeyCameraEffectDisable;
};

// Raises "CameraShakeEvent" on the camera object from the effect's world position. The
// editor calls the roll "frequency".
//
//   FORM "SEMC" > FORM "0000" > "SFXM", FORM "CYAW" > CHUNK "0000": float yaw, pitch, roll,
//   range
class CameraShakeSubEffectModifier : public TrackObjectKind<CameraShakeSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	CameraShakeSubEffectModifier();
	~CameraShakeSubEffectModifier() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	float getYaw() const;
	float getPitch() const;
	float getRoll() const;
	float getRange() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	float m_yaw;
	float m_pitch;
	float m_roll;
	float m_range;
};

namespace CameraTransformSubEffectModifierNamespace
{
	// "none", "actor", "target", "hardpoint", "camera", by value; filled by the kind's install
	// and emptied by its exit entry.
	extern std::vector<CrcString> typeNames;
}

// Moves the camera through a CameraTransformModifier: to a place relative to an anchor (the
// actor, the target, a hardpoint or the camera), turned by three angles in degrees, looking
// at the actor or the target when asked.
//
//   FORM "SMCT" > FORM "0001" > "SFXM", CHUNK "DATA": transformHardpoint, int32 anchorType,
//   vector anchorOffset, float yaw, pitch, roll, int32 targetType, vector targetOffset, float
//   leadinTime, activeTime, leadoutTime, bool obeyCameraEffectDisable ("0000": without the
//   last)
class CameraTransformSubEffectModifier : public TrackObjectKind<CameraTransformSubEffectModifier, OwnFormTrackObject<SubEffectModifier>, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;

	enum Type
	{
		T_none,
		T_actor,
		T_target,
		T_hardpoint,
		T_camera
	};

	// Binds the names and fills the type names; the exit entry undoes both.
	static void install();
	static void remove();

	CameraTransformSubEffectModifier();
	~CameraTransformSubEffectModifier() override;

	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;

	CrcString const & getTransformHardpoint() const;
	int32 getAnchorType() const;
	Vector const & getAnchorOffset() const;
	float getYaw() const;
	float getPitch() const;
	float getRoll() const;
	int32 getTargetType() const;
	Vector const & getTargetOffset() const;
	float getLeadinTime() const;
	float getActiveTime() const;
	float getLeadoutTime() const;
	bool getObeyCameraEffectDisable() const;

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	bool isVersionRead(Tag version) const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	CrcString m_transformHardpoint;
	int32 m_anchorType;
	Vector m_anchorOffset;
	float m_yaw;
	float m_pitch;
	float m_roll;
	int32 m_targetType;
	Vector m_targetOffset;
	float m_leadinTime;
	float m_activeTime;
	float m_leadoutTime;
	bool m_obeyCameraEffectDisable;
};

#endif
