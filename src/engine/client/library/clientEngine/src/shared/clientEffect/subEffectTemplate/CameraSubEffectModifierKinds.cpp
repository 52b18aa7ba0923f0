/*
 * Defines the camera modifiers that client effects can carry: cutscene, HUD disable, flash, field
 * of view, shake and camera transform. Each one keeps its settings, trades them with the editor
 * through a sub-encoder of its own name (encode/decode) and with data files through
 * readOwn/writeOwn, where writing always uses the newest layout. On apply, each first asks
 * shouldAct. Most then hand a newly made camera modifier to the effect's client data, while flash
 * and shake fire a camera event at the camera object instead. The transform kind's type names sit
 * in a shared list that is filled by that kind's install and cleared by its remove.
 */
#include "shared/clientEffect/subEffectTemplate/CameraSubEffectModifierKinds.h"

#include "shared/clientEffect/CameraDisableHudModifier.h"
#include "shared/clientEffect/CameraFovModifier.h"
#include "shared/clientEffect/CameraTransformModifier.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/CutsceneCameraModifier.h"
#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/graphics/CameraEvents.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"

#include <algorithm>
#include <cmath>

namespace CameraSubEffectModifierKindsNamespace
{
	// Version tags shared by every kind here; readOwn branches on them to know which fields an
	// older file lacks.
	Tag const cms_cameraTag0000 = makeTag("0000");
	Tag const cms_cameraTag0001 = makeTag("0001");
	Tag const cms_cameraTag0002 = makeTag("0002");
	// Tag of the chunk that holds most kinds' own fields; shake uses its own form instead.
	Tag const cms_cameraTagData = makeTag("DATA");

	// One key used for the obey switch in both the editor encoder and the file writer, so all
	// kinds name it alike.
	char const * const cms_obeyName = "obey camera effect disable";

	// Once per effect, and only while the switch allows it when the kind obeys it: a modifier
	// that finds camera effects off has had its one chance.
	bool shouldAct(SubEffectModifier const & modifier, ClientEffectObject const & effect, SubEffect & subEffect, bool const obeyCameraEffectDisable)
	{
		// The modifier is marked as applied before the switch is checked, so a refused attempt
		// still uses it up. Flash and shake pass false for obeying, which leaves this mark as
		// their only gate.
		if (!subEffect.markModifierApplied(&modifier))
			return false;
		if (!obeyCameraEffectDisable)
			return true;
		// With no client data the switch counts as off, so an obeying modifier does nothing.
		std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = effect.getClientDataInterface();
		return clientData && clientData->areCameraEffectsEnabled();
	}

	// The modifier is dropped without notice when the effect has no client data.
	void addCameraModifier(ClientEffectObject const & effect, std::shared_ptr<CameraModifier> const & cameraModifier)
	{
		if (std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = effect.getClientDataInterface())
			clientData->addCameraModifier(cameraModifier);
	}

	// Returns an empty pointer when there is no client data; flash and shake check for it before
	// firing.
	std::shared_ptr<Object> getCameraObject(ClientEffectObject const & effect)
	{
		std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = effect.getClientDataInterface();
		return clientData ? clientData->getCameraObject() : std::shared_ptr<Object>();
	}

	// A type's name for the editor, empty (nothing selected) outside the list.
	CrcString typeNameOf(int32 const type)
	{
		// For example, after install, type 3 gives "hardpoint", while -1 or 5 gives an empty name.
		// Before install the list is empty, so every type gives an empty name.
		std::vector<CrcString> const & names = CameraTransformSubEffectModifierNamespace::typeNames;
		return type >= 0 && static_cast<size_t>(type) < names.size() ? names[static_cast<size_t>(type)] : CrcString();
	}

	// A name's place in the list; the list's length for a name it lacks.
	int32 typeValueOf(CrcString const & name)
	{
		// After install, "camera" gives 4 and an unknown name gives 5. Before install, every name
		// gives 0. The result is stored straight into m_anchorType or m_targetType.
		std::vector<CrcString> const & names = CameraTransformSubEffectModifierNamespace::typeNames;
		return static_cast<int32>(std::find(names.begin(), names.end(), name) - names.begin());
	}
}

using namespace CameraSubEffectModifierKindsNamespace;

// Empty until CameraTransformSubEffectModifier::install fills it, and emptied again by its remove;
// both typeNameOf and typeValueOf read it.
std::vector<CrcString> CameraTransformSubEffectModifierNamespace::typeNames;

// ======================================================================

char const * const CameraCutsceneSubEffectModifier::cms_name = "CameraCutsceneSubEffectModifier";
// This kind has no second name.
char const * const CameraCutsceneSubEffectModifier::cms_alias = nullptr;

// No cutscene is set until decode or readOwn fetches one. Obeying the camera-effect switch is the
// default.
CameraCutsceneSubEffectModifier::CameraCutsceneSubEffectModifier() :
	m_cutscene(),
	m_obeyCameraEffectDisable(true)
{
	setSingleShot(true);
	setLocalPlayer(true);
}

CameraCutsceneSubEffectModifier::~CameraCutsceneSubEffectModifier() = default;

void CameraCutsceneSubEffectModifier::encode(DataEncoder & encoder) const
{
	// The base fields go first and the own fields into a separate sub-encoder, which decode looks
	// up by the same name.
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	// An empty name stands for "no cutscene", and decode turns it back into a reset.
	own.setFileName("Cutscene", "Select Cutscene", "cutscene", m_cutscene ? m_cutscene->getName() : CrcString(), false);
	own.setBoolean(cms_obeyName, m_obeyCameraEffectDisable);
	encoder.setSubEncoder("CameraCutsceneSubEffectModifier", own);
}

void CameraCutsceneSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	// Without the sub-encoder every own field keeps its value; only the base fields were decoded.
	if (!encoder.getSubEncoder("CameraCutsceneSubEffectModifier", own))
		return;
	CrcString fileName;
	// If the key is absent the current cutscene stays. An empty name clears it, and any other name
	// fetches the cutscene again.
	if (own.getFileName("Cutscene", fileName))
	{
		if (fileName.isEmpty())
			m_cutscene.reset();
		else
			fetchCutscene(fileName);
	}
	own.getBoolean(cms_obeyName, m_obeyCameraEffectDisable);
}

// The window times are unused: the cutscene plays as a whole, once per sub-effect. A null
// m_cutscene is passed along as it is.
void CameraCutsceneSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float, float, float)
{
	if (shouldAct(*this, effect, subEffect, m_obeyCameraEffectDisable))
		addCameraModifier(effect, std::make_shared<CutsceneCameraModifier>(m_cutscene));
}

std::shared_ptr<Cutscene const> const & CameraCutsceneSubEffectModifier::getCutscene() const
{
	return m_cutscene;
}

bool CameraCutsceneSubEffectModifier::getObeyCameraEffectDisable() const
{
	return m_obeyCameraEffectDisable;
}

Tag CameraCutsceneSubEffectModifier::getFormTag() const
{
	return makeTag("CCSE");
}

Tag CameraCutsceneSubEffectModifier::getNewestVersion() const
{
	// Matches writeOwn, which always writes the obey flag.
	return cms_cameraTag0001;
}

bool CameraCutsceneSubEffectModifier::isVersionRead(Tag const version) const
{
	return version == cms_cameraTag0000 || version == cms_cameraTag0001;
}

// A version "0000" file has no obey flag, so the value held before, true by default, stays.
void CameraCutsceneSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag const version)
{
	reader.enterChunk(cms_cameraTagData);
	CrcString fileName;
	reader.readString(fileName);
	if (version == cms_cameraTag0001)
		m_obeyCameraEffectDisable = reader.readBool();
	reader.exitChunk();
	// Fetched only after the chunk is left. An empty name or an uninstalled CutsceneList leaves
	// m_cutscene as it was.
	fetchCutscene(fileName);
}

void CameraCutsceneSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_cameraTagData);
	writer.writeString(m_cutscene ? m_cutscene->getName() : CrcString(), "Cutscene");
	writer.writeBool(m_obeyCameraEffectDisable, cms_obeyName);
	writer.exitChunk();
}

// Shared by decode and readOwn; an empty name is skipped so that it never reaches
// CutsceneList::fetch.
void CameraCutsceneSubEffectModifier::fetchCutscene(CrcString const & fileName)
{
	if (!fileName.isEmpty() && CutsceneList::isInstalled())
		m_cutscene = CutsceneList::fetch(fileName);
}

// ======================================================================

char const * const CameraDisableHudSubEffectModifier::cms_name = "CameraDisableHudSubEffectModifier";
char const * const CameraDisableHudSubEffectModifier::cms_alias = nullptr;

// Shows for three seconds by default. The HUD flags start as default-built CameraFlags until
// decode, readOwn or setHudFlags sets them.
CameraDisableHudSubEffectModifier::CameraDisableHudSubEffectModifier() :
	m_activeTime(3.0f),
	m_obeyCameraEffectDisable(true),
	m_hudFlags()
{
	setSingleShot(true);
	setLocalPlayer(true);
}

CameraDisableHudSubEffectModifier::~CameraDisableHudSubEffectModifier() = default;

void CameraDisableHudSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	own.setFloat("active time", m_activeTime);
	own.setBoolean(cms_obeyName, m_obeyCameraEffectDisable);
	encoder.setSubEncoder("CameraDisableHudModifier", own);
	// The flags go into the outer encoder beside the sub-encoder, not inside it; decode reads them
	// back from the same place.
	m_hudFlags.encode(encoder);
}

void CameraDisableHudSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (encoder.getSubEncoder("CameraDisableHudModifier", own))
	{
		own.getFloat("active time", m_activeTime);
		own.getBoolean(cms_obeyName, m_obeyCameraEffectDisable);
	}
	// Decoded even when the own sub-encoder is missing, since the flags sit outside it.
	m_hudFlags.decode(encoder);
}

void CameraDisableHudSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float, float, float)
{
	if (shouldAct(*this, effect, subEffect, m_obeyCameraEffectDisable))
		addCameraModifier(effect, std::make_shared<CameraDisableHudModifier>(m_hudFlags, m_activeTime));
}

float CameraDisableHudSubEffectModifier::getActiveTime() const
{
	return m_activeTime;
}

bool CameraDisableHudSubEffectModifier::getObeyCameraEffectDisable() const
{
	return m_obeyCameraEffectDisable;
}

CameraFlags const & CameraDisableHudSubEffectModifier::getHudFlags() const
{
	return m_hudFlags;
}

void CameraDisableHudSubEffectModifier::setHudFlags(CameraFlags const & hudFlags)
{
	m_hudFlags = hudFlags;
}

Tag CameraDisableHudSubEffectModifier::getFormTag() const
{
	return makeTag("SEDH");
}

Tag CameraDisableHudSubEffectModifier::getNewestVersion() const
{
	return cms_cameraTag0002;
}

bool CameraDisableHudSubEffectModifier::isVersionRead(Tag const version) const
{
	return version == cms_cameraTag0000 || version == cms_cameraTag0001 || version == cms_cameraTag0002;
}

// Layouts by version: "0000" holds only the active time, "0001" adds the obey flag, and "0002"
// adds the flags after the chunk.
void CameraDisableHudSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag const version)
{
	reader.enterChunk(cms_cameraTagData);
	m_activeTime = reader.readFloat();
	if (version != cms_cameraTag0000)
		m_obeyCameraEffectDisable = reader.readBool();
	reader.exitChunk();
	// The flags are a separate block after the DATA chunk, read only for "0002".
	if (version == cms_cameraTag0002)
		m_hudFlags.read(reader);
	else
	{
		// Older files carry no flags, so all four restrictions are switched on. They are set onto
		// the flags already held, without clearing them first.
		m_hudFlags.setHideHud();
		m_hudFlags.setDisableUserCameraAdjustment();
		m_hudFlags.setDisableUserMotion();
		m_hudFlags.setDisableUserInteraction();
	}
}

void CameraDisableHudSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_cameraTagData);
	writer.writeFloat(m_activeTime, "active time");
	writer.writeBool(m_obeyCameraEffectDisable, cms_obeyName);
	writer.exitChunk();
	// Written after the chunk is closed, matching where readOwn reads them for "0002".
	m_hudFlags.write(writer);
}

// ======================================================================

char const * const CameraFlashSubEffectModifier::cms_name = "CameraFlashSubEffectModifier";
char const * const CameraFlashSubEffectModifier::cms_alias = "SubEffectModifierCameraFlash";

// Not single-shot, unlike the other kinds here, but shouldAct still lets it act only once per
// sub-effect. The shader is fetched only when refresh runs.
CameraFlashSubEffectModifier::CameraFlashSubEffectModifier() :
	m_startColor(255, 255, 255, 0),
	m_endColor(255, 255, 0, 0),
	m_flashPercentage(1.0f),
	m_fadeTime(0.0f),
	m_flashShaderName("shader/e_2d_flash.sht"),
	m_flashShader()
{
	setLocalPlayer(true);
}

CameraFlashSubEffectModifier::~CameraFlashSubEffectModifier() = default;

void CameraFlashSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	own.setFileName("shaderPath", "Select Shader", "shader", m_flashShaderName, false);
	own.setColor("startColor", m_startColor);
	own.setColor("endColor", m_endColor);
	own.setFloat("flashPercentage", m_flashPercentage);
	own.setFloat("fadeTime", m_fadeTime);
	encoder.setSubEncoder("CameraFlashModifier", own);
}

void CameraFlashSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (encoder.getSubEncoder("CameraFlashModifier", own))
	{
		own.getFileName("shaderPath", m_flashShaderName);
		own.getColor("startColor", m_startColor);
		own.getColor("endColor", m_endColor);
		own.getFloat("flashPercentage", m_flashPercentage);
		own.getFloat("fadeTime", m_fadeTime);
	}
	// Runs even when the sub-encoder is missing, so the shader always matches the name held after
	// decoding.
	refresh();
}

// Both colours get the same alpha from the flash percentage, replacing the alpha each colour held.
// The flash lasts for the window's length: a window from 0.5 to 0.2 gives 0.3. The camera-effect
// switch is not consulted.
void CameraFlashSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float const windowStart, float const windowEnd, float)
{
	if (!shouldAct(*this, effect, subEffect, false))
		return;
	uint8 const alpha = getAlpha(m_flashPercentage);
	PackedArgb startColor = m_startColor;
	PackedArgb endColor = m_endColor;
	startColor.setA(alpha);
	endColor.setA(alpha);
	std::shared_ptr<Object> const camera = getCameraObject(effect);
	if (camera)
		CameraEvents::getFlashEvent().fire(*camera, startColor, endColor, m_flashShaderName, std::fabs(windowEnd - windowStart), m_fadeTime);
}

// Turns a fraction into an alpha from 0 to 255, rounded down. NaN gives 0 and values outside 0 to
// 1 are clamped first. For example, 0.5 gives trunc(127.5) = 127, 1.7 gives 255 and -0.2 gives 0.
uint8 CameraFlashSubEffectModifier::getAlpha(float const flashPercentage)
{
	float const percentage = std::isnan(flashPercentage) ? 0.0f : std::clamp(flashPercentage, 0.0f, 1.0f);
	return static_cast<uint8>(std::trunc(percentage * 255.0f));
}

PackedArgb CameraFlashSubEffectModifier::getStartColor() const
{
	return m_startColor;
}

PackedArgb CameraFlashSubEffectModifier::getEndColor() const
{
	return m_endColor;
}

float CameraFlashSubEffectModifier::getFlashPercentage() const
{
	return m_flashPercentage;
}

void CameraFlashSubEffectModifier::setFlashPercentage(float const flashPercentage)
{
	m_flashPercentage = flashPercentage;
}

float CameraFlashSubEffectModifier::getFadeTime() const
{
	return m_fadeTime;
}

CrcString const & CameraFlashSubEffectModifier::getFlashShaderName() const
{
	return m_flashShaderName;
}

std::shared_ptr<ShaderTemplate const> const & CameraFlashSubEffectModifier::getFlashShader() const
{
	return m_flashShader;
}

Tag CameraFlashSubEffectModifier::getFormTag() const
{
	return makeTag("SMCF");
}

Tag CameraFlashSubEffectModifier::getNewestVersion() const
{
	return cms_cameraTag0002;
}

// There is one layout, so the version is ignored. The colours come as packed 32-bit ARGB values.
// Only the shader name is read here; m_flashShader changes only when refresh runs.
void CameraFlashSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag)
{
	reader.enterChunk(cms_cameraTagData);
	m_startColor = PackedArgb(reader.readUint32());
	m_endColor = PackedArgb(reader.readUint32());
	m_flashPercentage = reader.readFloat();
	m_fadeTime = reader.readFloat();
	reader.readString(m_flashShaderName);
	reader.exitChunk();
}

void CameraFlashSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_cameraTagData);
	writer.writeUint32(m_startColor.getArgb(), "startColor");
	writer.writeUint32(m_endColor.getArgb(), "endColor");
	writer.writeFloat(m_flashPercentage, "flashPercentage");
	writer.writeFloat(m_fadeTime, "fadeTime");
	writer.writeString(m_flashShaderName, "flashShaderName");
	writer.exitChunk();
}

void CameraFlashSubEffectModifier::refresh()
{
	fetchShader();
}

// An empty name or an uninstalled ShaderTemplateList gives an empty shader pointer rather than a
// fetch.
void CameraFlashSubEffectModifier::fetchShader()
{
	m_flashShader = ShaderTemplateList::isInstalled() && !m_flashShaderName.isEmpty() ? ShaderTemplateList::fetch(m_flashShaderName) : std::shared_ptr<ShaderTemplate const>();
}

// ======================================================================

char const * const CameraFovSubEffectModifier::cms_name = "CameraFovSubEffectModifier";
char const * const CameraFovSubEffectModifier::cms_alias = nullptr;

// The field of view is kept in degrees, as the editor and file show it, and is turned into radians
// only in apply.
CameraFovSubEffectModifier::CameraFovSubEffectModifier() :
	m_fieldOfView(60.0f),
	m_leadinTime(1.0f),
	m_activeTime(3.0f),
	m_leadoutTime(1.0f),
	m_obeyCameraEffectDisable(true)
{
	setSingleShot(true);
	setLocalPlayer(true);
}

CameraFovSubEffectModifier::~CameraFovSubEffectModifier() = default;

void CameraFovSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	own.setFloat("field of view", m_fieldOfView);
	own.setFloat("leadin time", m_leadinTime);
	own.setFloat("active time", m_activeTime);
	own.setFloat("leadout time", m_leadoutTime);
	own.setBoolean(cms_obeyName, m_obeyCameraEffectDisable);
	encoder.setSubEncoder("CameraFovModifier", own);
}

void CameraFovSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (!encoder.getSubEncoder("CameraFovModifier", own))
		return;
	own.getFloat("field of view", m_fieldOfView);
	own.getFloat("leadin time", m_leadinTime);
	own.getFloat("active time", m_activeTime);
	own.getFloat("leadout time", m_leadoutTime);
	own.getBoolean(cms_obeyName, m_obeyCameraEffectDisable);
}

void CameraFovSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float, float, float)
{
	// With the default values, the view eases to 60 degrees (about 1.047 radians) over 1 second,
	// holds for 3 and eases back over 1.
	if (shouldAct(*this, effect, subEffect, m_obeyCameraEffectDisable))
		addCameraModifier(effect, std::make_shared<CameraFovModifier>(Math::degreesToRadians(m_fieldOfView), m_leadinTime, m_activeTime, m_leadoutTime));
}

float CameraFovSubEffectModifier::getFieldOfView() const
{
	return m_fieldOfView;
}

float CameraFovSubEffectModifier::getLeadinTime() const
{
	return m_leadinTime;
}

float CameraFovSubEffectModifier::getActiveTime() const
{
	return m_activeTime;
}

float CameraFovSubEffectModifier::getLeadoutTime() const
{
	return m_leadoutTime;
}

bool CameraFovSubEffectModifier::getObeyCameraEffectDisable() const
{
	return m_obeyCameraEffectDisable;
}

Tag CameraFovSubEffectModifier::getFormTag() const
{
	return makeTag("SECF");
}

Tag CameraFovSubEffectModifier::getNewestVersion() const
{
	return cms_cameraTag0002;
}

bool CameraFovSubEffectModifier::isVersionRead(Tag const version) const
{
	// Version "0000" is not accepted by this kind. "0001" files lack the obey flag.
	return version == cms_cameraTag0001 || version == cms_cameraTag0002;
}

void CameraFovSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag const version)
{
	reader.enterChunk(cms_cameraTagData);
	m_fieldOfView = reader.readFloat();
	m_leadinTime = reader.readFloat();
	m_activeTime = reader.readFloat();
	m_leadoutTime = reader.readFloat();
	if (version == cms_cameraTag0002)
		m_obeyCameraEffectDisable = reader.readBool();
	reader.exitChunk();
}

void CameraFovSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_cameraTagData);
	writer.writeFloat(m_fieldOfView, "field of view");
	writer.writeFloat(m_leadinTime, "leadin time");
	writer.writeFloat(m_activeTime, "active time");
	writer.writeFloat(m_leadoutTime, "leadout time");
	writer.writeBool(m_obeyCameraEffectDisable, cms_obeyName);
	writer.exitChunk();
}

// ======================================================================

char const * const CameraShakeSubEffectModifier::cms_name = "CameraShakeSubEffectModifier";
char const * const CameraShakeSubEffectModifier::cms_alias = "SubEffectModifierCameraShake";

// Not single-shot and not marked local-player. The shake is still gated once per sub-effect by
// shouldAct.
CameraShakeSubEffectModifier::CameraShakeSubEffectModifier() :
	m_yaw(0.025f),
	m_pitch(0.05f),
	m_roll(15.0f),
	m_range(100.0f)
{
}

CameraShakeSubEffectModifier::~CameraShakeSubEffectModifier() = default;

void CameraShakeSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	DataEncoder own;
	own.setFloat("yaw", m_yaw);
	own.setFloat("pitch", m_pitch);
	// The editor key for m_roll is "frequency", and decode reads the same key back, so it
	// round-trips in the editor. The data file labels the same value "roll".
	own.setFloat("frequency", m_roll);
	own.setFloat("range", m_range);
	encoder.setSubEncoder("CameraShakeModifier", own);
}

void CameraShakeSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (!encoder.getSubEncoder("CameraShakeModifier", own))
		return;
	own.getFloat("yaw", m_yaw);
	own.getFloat("pitch", m_pitch);
	own.getFloat("frequency", m_roll);
	own.getFloat("range", m_range);
}

// The shake is fired from the effect's world position with m_range. Its length is the window's
// length whatever the order of the window's ends. The camera-effect switch is not consulted.
void CameraShakeSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float const windowStart, float const windowEnd, float)
{
	if (!shouldAct(*this, effect, subEffect, false))
		return;
	std::shared_ptr<Object> const camera = getCameraObject(effect);
	if (camera)
		CameraEvents::getShakeEvent().fire(*camera, effect.getPosition_w(), m_range, m_yaw, m_pitch, m_roll, std::fabs(windowEnd - windowStart));
}

float CameraShakeSubEffectModifier::getYaw() const
{
	return m_yaw;
}

float CameraShakeSubEffectModifier::getPitch() const
{
	return m_pitch;
}

float CameraShakeSubEffectModifier::getRoll() const
{
	return m_roll;
}

float CameraShakeSubEffectModifier::getRange() const
{
	return m_range;
}

Tag CameraShakeSubEffectModifier::getFormTag() const
{
	return makeTag("SEMC");
}

Tag CameraShakeSubEffectModifier::getNewestVersion() const
{
	// Its only version, so readOwn ignores the version it is given.
	return cms_cameraTag0000;
}

void CameraShakeSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag)
{
	// This kind nests its fields in a form of its own, with the "0000" tag used as the chunk name
	// rather than DATA.
	reader.enterForm(makeTag("CYAW"));
	reader.enterChunk(cms_cameraTag0000);
	m_yaw = reader.readFloat();
	m_pitch = reader.readFloat();
	m_roll = reader.readFloat();
	m_range = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
}

void CameraShakeSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertForm(makeTag("CYAW"));
	writer.insertChunk(cms_cameraTag0000);
	writer.writeFloat(m_yaw, "yaw");
	writer.writeFloat(m_pitch, "pitch");
	writer.writeFloat(m_roll, "roll");
	writer.writeFloat(m_range, "range");
	writer.exitChunk();
	writer.exitForm();
}

// ======================================================================

char const * const CameraTransformSubEffectModifier::cms_name = "CameraTransformSubEffectModifier";
char const * const CameraTransformSubEffectModifier::cms_alias = nullptr;

// The type-name list must be filled here before any transform modifier encodes or decodes, or
// every type name comes out empty. Index i of the list is the value stored as a type and compared
// with the T_ values, so the list's order sets that mapping.
void CameraTransformSubEffectModifier::install()
{
	SubEffectModifierFactory::bind(CrcString(cms_name), &create);
	CameraTransformSubEffectModifierNamespace::typeNames = {CrcString("none"), CrcString("actor"), CrcString("target"), CrcString("hardpoint"), CrcString("camera")};
	ExitChain::add(&CameraTransformSubEffectModifier::remove, cms_name);
}

void CameraTransformSubEffectModifier::remove()
{
	CameraTransformSubEffectModifierNamespace::typeNames.clear();
	TrackObjectKind::remove();
}

// Anchors on the actor with no look-at target by default. The times match the field-of-view kind's
// defaults.
CameraTransformSubEffectModifier::CameraTransformSubEffectModifier() :
	m_transformHardpoint(),
	m_anchorType(T_actor),
	m_anchorOffset(0.0f, 0.0f, 0.0f),
	m_yaw(0.0f),
	m_pitch(0.0f),
	m_roll(0.0f),
	m_targetType(T_none),
	m_targetOffset(0.0f, 0.0f, 0.0f),
	m_leadinTime(1.0f),
	m_activeTime(3.0f),
	m_leadoutTime(1.0f),
	m_obeyCameraEffectDisable(true)
{
	setSingleShot(true);
	setLocalPlayer(true);
}

CameraTransformSubEffectModifier::~CameraTransformSubEffectModifier() = default;

void CameraTransformSubEffectModifier::encode(DataEncoder & encoder) const
{
	SubEffectModifier::encode(encoder);
	std::vector<CrcString> const & names = CameraTransformSubEffectModifierNamespace::typeNames;
	DataEncoder own;
	own.setStringSelection("anchor type", names, typeNameOf(m_anchorType));
	// The hardpoint is shown to the editor only for a hardpoint anchor. decode reads it whenever
	// present, so when it is missing the held value stays.
	if (m_anchorType == T_hardpoint)
		own.setString("hardpoint", m_transformHardpoint);
	own.setVector("anchor offset", m_anchorOffset);
	own.setFloat("yaw", m_yaw);
	own.setFloat("pitch", m_pitch);
	own.setFloat("roll", m_roll);
	own.setStringSelection("target type", names, typeNameOf(m_targetType));
	own.setVector("target offset", m_targetOffset);
	own.setFloat("leadin time", m_leadinTime);
	own.setFloat("active time", m_activeTime);
	own.setFloat("leadout time", m_leadoutTime);
	own.setBoolean(cms_obeyName, m_obeyCameraEffectDisable);
	encoder.setSubEncoder("CameraTransformModifier", own);
}

void CameraTransformSubEffectModifier::decode(DataEncoder const & encoder)
{
	SubEffectModifier::decode(encoder);
	DataEncoder own;
	if (!encoder.getSubEncoder("CameraTransformModifier", own))
		return;
	CrcString selection;
	// A selection that is not in the list stores the list's length as the type.
	if (own.getStringSelection("anchor type", selection))
		m_anchorType = typeValueOf(selection);
	own.getString("hardpoint", m_transformHardpoint);
	own.getVector("anchor offset", m_anchorOffset);
	own.getFloat("yaw", m_yaw);
	own.getFloat("pitch", m_pitch);
	own.getFloat("roll", m_roll);
	if (own.getStringSelection("target type", selection))
		m_targetType = typeValueOf(selection);
	own.getVector("target offset", m_targetOffset);
	own.getFloat("leadin time", m_leadinTime);
	own.getFloat("active time", m_activeTime);
	own.getFloat("leadout time", m_leadoutTime);
	own.getBoolean(cms_obeyName, m_obeyCameraEffectDisable);
}

void CameraTransformSubEffectModifier::apply(ClientEffectObject & effect, SubEffect & subEffect, float, float, float)
{
	if (!shouldAct(*this, effect, subEffect, m_obeyCameraEffectDisable))
		return;
	// The particle target is preferred, and the action target is used only when there is no
	// particle target. Either may still be empty.
	std::shared_ptr<Object> target = effect.getParticleTargetObject();
	if (!target)
		target = effect.getActionTarget();

	std::shared_ptr<Object> anchor;
	Transform transform = Transform::identity;
	switch (m_anchorType)
	{
	case T_actor:
		anchor = effect.getActionSource();
		break;
	case T_target:
		anchor = target;
		break;
	// A hardpoint anchor leaves the anchor object empty and uses the hardpoint's transform
	// instead. A failed lookup, or no client data at all, leaves the identity.
	case T_hardpoint:
		if (std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = effect.getClientDataInterface())
			if (!clientData->findHardpointTransform(m_transformHardpoint, transform))
				transform = Transform::identity;
		break;
	case T_camera:
		anchor = getCameraObject(effect);
		break;
	// The none type, and any type value not in the switch, keeps no anchor and the identity
	// transform.
	default:
		break;
	}
	// Each step acts in the transform's own frame, so the order matters: the offset is applied
	// along the unrotated axes, and then yaw, pitch and roll follow in that order. The angles are
	// stored in degrees.
	transform.move_l(m_anchorOffset);
	transform.yaw_l(Math::degreesToRadians(m_yaw));
	transform.pitch_l(Math::degreesToRadians(m_pitch));
	transform.roll_l(Math::degreesToRadians(m_roll));

	// Only the target and actor types give a look-at object; every other type leaves it empty.
	std::shared_ptr<Object> lookAt;
	if (m_targetType == T_target)
		lookAt = target;
	else if (m_targetType == T_actor)
		lookAt = effect.getActionSource();

	// The anchor may be empty here, as with a hardpoint anchor or missing objects; the transform
	// and timings are passed as they are.
	addCameraModifier(effect, std::make_shared<CameraTransformModifier>(anchor, transform, lookAt, m_targetOffset, m_leadinTime, m_activeTime, m_leadoutTime));
}

CrcString const & CameraTransformSubEffectModifier::getTransformHardpoint() const
{
	return m_transformHardpoint;
}

int32 CameraTransformSubEffectModifier::getAnchorType() const
{
	return m_anchorType;
}

Vector const & CameraTransformSubEffectModifier::getAnchorOffset() const
{
	return m_anchorOffset;
}

float CameraTransformSubEffectModifier::getYaw() const
{
	return m_yaw;
}

float CameraTransformSubEffectModifier::getPitch() const
{
	return m_pitch;
}

float CameraTransformSubEffectModifier::getRoll() const
{
	return m_roll;
}

int32 CameraTransformSubEffectModifier::getTargetType() const
{
	return m_targetType;
}

Vector const & CameraTransformSubEffectModifier::getTargetOffset() const
{
	return m_targetOffset;
}

float CameraTransformSubEffectModifier::getLeadinTime() const
{
	return m_leadinTime;
}

float CameraTransformSubEffectModifier::getActiveTime() const
{
	return m_activeTime;
}

float CameraTransformSubEffectModifier::getLeadoutTime() const
{
	return m_leadoutTime;
}

bool CameraTransformSubEffectModifier::getObeyCameraEffectDisable() const
{
	return m_obeyCameraEffectDisable;
}

Tag CameraTransformSubEffectModifier::getFormTag() const
{
	return makeTag("SMCT");
}

Tag CameraTransformSubEffectModifier::getNewestVersion() const
{
	return cms_cameraTag0001;
}

bool CameraTransformSubEffectModifier::isVersionRead(Tag const version) const
{
	return version == cms_cameraTag0000 || version == cms_cameraTag0001;
}

void CameraTransformSubEffectModifier::readOwn(DataFileReadInterface & reader, Tag const version)
{
	reader.enterChunk(cms_cameraTagData);
	reader.readString(m_transformHardpoint);
	// Type values are taken as raw integers and are not checked against the name list.
	m_anchorType = reader.readInt32();
	m_anchorOffset = DataFileUtilities::readVector(reader);
	m_yaw = reader.readFloat();
	m_pitch = reader.readFloat();
	m_roll = reader.readFloat();
	m_targetType = reader.readInt32();
	m_targetOffset = DataFileUtilities::readVector(reader);
	m_leadinTime = reader.readFloat();
	m_activeTime = reader.readFloat();
	m_leadoutTime = reader.readFloat();
	// Version "0000" ends before the obey flag, so the value held before, true by default, stays.
	if (version == cms_cameraTag0001)
		m_obeyCameraEffectDisable = reader.readBool();
	reader.exitChunk();
}

void CameraTransformSubEffectModifier::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_cameraTagData);
	writer.writeString(m_transformHardpoint, "transform hardpoint");
	writer.writeInt32(m_anchorType, "anchor type");
	DataFileUtilities::writeVector(writer, m_anchorOffset, "anchor offset");
	writer.writeFloat(m_yaw, "yaw");
	writer.writeFloat(m_pitch, "pitch");
	writer.writeFloat(m_roll, "roll");
	writer.writeInt32(m_targetType, "target type");
	DataFileUtilities::writeVector(writer, m_targetOffset, "target offset");
	writer.writeFloat(m_leadinTime, "leadin time");
	writer.writeFloat(m_activeTime, "active time");
	writer.writeFloat(m_leadoutTime, "leadout time");
	// Always written, so every file this writes uses the "0001" layout that getNewestVersion
	// reports.
	writer.writeBool(m_obeyCameraEffectDisable, cms_obeyName);
	writer.exitChunk();
}
