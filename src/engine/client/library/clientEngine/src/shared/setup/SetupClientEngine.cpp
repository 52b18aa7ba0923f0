#include "shared/setup/SetupClientEngine.h"

#include "shared/androidAudio3/AndroidAudio3.h"
#include "shared/appearance/AppearanceThemeList.h"
#include "shared/appearance/ClientStateAppearanceTemplate.h"
#include "shared/appearance/ColorTable.h"
#include "shared/appearance/CustomizableMeshAppearanceTemplate.h"
#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundPropertyTemplate.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/SubEffectKinds.h"
#include "shared/clientEffect/property/AnimationStateModifierPropertyTemplate.h"
#include "shared/clientEffect/property/AppearanceThemePropertyTemplate.h"
#include "shared/clientEffect/property/BobPropertyTemplate.h"
#include "shared/clientEffect/property/ClientEffectEventPropertyTemplate.h"
#include "shared/clientEffect/property/ImageAtlasTextureOverridePropertyTemplate.h"
#include "shared/clientEffect/property/OverheadTextPropertyTemplate.h"
#include "shared/clientEffect/property/OverheadTextTable.h"
#include "shared/clientEffect/property/RotatePropertyTemplate.h"
#include "shared/clientEffect/property/TextureOverridePropertyTemplate.h"
#include "shared/core/ClientAlterTaskManager.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/core/ClientEngineMainLoop.h"
#include "shared/cutscene/ClipFactory.h"
#include "shared/cutscene/CutsceneClip.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/cutscene/FolderClip.h"
#include "shared/cutscene/ImageClip.h"
#include "shared/cutscene/SoundClip.h"
#include "shared/cutscene/TextClip.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/DdsTextureTemplate.h"
#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/FixedFunctionVertexShader.h"
#include "shared/graphics/FlipbookTextureTemplate.h"
#include "shared/graphics/ClientDebugRenderer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/GraphicsUtilities.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/ShaderPrimitiveBatcher.h"
#include "shared/graphics/GeometryList.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/PvrTextureTemplate.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderEffectList.h"
#include "shared/graphics/ShaderStageList.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShaderTemplate.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/openAl11/OpenAl11.h"
#include "shared/particle/AlphaFromCurveParticleModifier.h"
#include "shared/particle/AlphaTestReferenceFromCurveParticleModifier.h"
#include "shared/particle/BelowPlaneParticleDeathCriteria.h"
#include "shared/particle/BoxShape.h"
#include "shared/particle/CircleShape.h"
#include "shared/particle/ColorFromCurveParticleModifier.h"
#include "shared/particle/DirectionFromConeParticleModifier.h"
#include "shared/particle/DirectionFromEmitterParticleModifier.h"
#include "shared/particle/DirectionFromTargetParticleModifier.h"
#include "shared/particle/EmissiveScaleFromCurveParticleModifier.h"
#include "shared/particle/FaceTargetParticleModifier.h"
#include "shared/particle/GenerationRateFromCurveParticleModifier.h"
#include "shared/particle/InheritVelocityParticleModifier.h"
#include "shared/particle/LifetimeExceededParticleDeathCriteria.h"
#include "shared/particle/LineShape.h"
#include "shared/particle/NumberOfParticlesFromCurveParticleModifier.h"
#include "shared/particle/OrbitTargetParticleModifier.h"
#include "shared/particle/Particle.h"
#include "shared/particle/ParticleAppearanceTemplate.h"
#include "shared/particle/ParticleDeathCriteriaFactory.h"
#include "shared/particle/ParticleLifetimeFromCurveParticleModifier.h"
#include "shared/particle/ParticleModifierFactory.h"
#include "shared/particle/PhysicsParticleModifier.h"
#include "shared/particle/PhysicsPlaneParticleModifier.h"
#include "shared/particle/PitchFromCurveParticleModifier.h"
#include "shared/particle/PointFieldParticleModifier.h"
#include "shared/particle/PositionFromCurveParticleModifier.h"
#include "shared/particle/PositionFromShapeParticleModifier.h"
#include "shared/particle/PositionFromTargetParticleModifier.h"
#include "shared/particle/RollFromCurveParticleModifier.h"
#include "shared/particle/ScaleFromCurveParticleModifier.h"
#include "shared/particle/ShapeFactory.h"
#include "shared/particle/SpeedFromCurveParticleModifier.h"
#include "shared/particle/SphereShape.h"
#include "shared/particle/TurbulenceParticleModifier.h"
#include "shared/particle/UvScaleFromCurveParticleModifier.h"
#include "shared/particle/YawFromCurveParticleModifier.h"
#include "shared/skeletalAnimation/AnimationEventTable.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplateList.h"
#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/LogicalAnimationTable.h"
#include "shared/skeletalAnimation/LogicalAnimationTableList.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"
#include "shared/skeletalAnimation/SkeletalMeshList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/CheckboxUiControl.h"
#include "shared/userInterface/CutsceneUiControl.h"
#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/ImageUiControl.h"
#include "shared/userInterface/ListUiControl.h"
#include "shared/userInterface/PagedTextUiControl.h"
#include "shared/userInterface/PageUiControl.h"
#include "shared/userInterface/ProgressBarUiControl.h"
#include "shared/userInterface/ScrollablePaneUiControl.h"
#include "shared/userInterface/SliderBarUiControl.h"
#include "shared/userInterface/StateUiControl.h"
#include "shared/userInterface/TaggedFolderUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiButtonStyleTable.h"
#include "shared/userInterface/UiCheckboxStyleTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiFrameStyleTable.h"
#include "shared/userInterface/UiKeyMapTable.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"
#include "shared/userInterface/WheelUiControl.h"
#include "shared/validation/ClientFileResourceExistsValidator.h"
#include "shared/validation/ClientIconValidator.h"
#include "shared/validation/ClientObjectTemplateValidator.h"

#include "opengl_ff/OpenGl_FF.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/graphics/ShaderMaterialTemplate.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"
#include "shared/memory/MemoryTracker.h"

namespace SetupClientEngineNamespace
{
	// Made here and kept until the set-up's remove; the facade only refers to it.
	Graphics::Implementation * ms_ownedRenderer = nullptr;
	Audio::Implementation * ms_ownedAudio = nullptr;

	char const * const cms_rendererSection = "ClientEngine/SetupClientEngine";
	char const * const cms_glRenderer = "opengl_ff";
	char const * const cms_nullRenderer = "null";

	// "opengl_ff" (the default, in any case) makes the OpenGL ES back end where the view has a
	// GL context; anything else, or no context, the null renderer, which is fixed function
	// except on the devices "nacl" and "flash" (in any case). A name that is neither of the
	// two is warned about, so that a typing mistake does not silently draw nothing.
	Graphics::Implementation * createRenderer(SetupClientEngine::Data const & data)
	{
		if (SetupClientEngine::isGlRendererChosen())
		{
			if (data.glProcAddressLoader)
				return new OpenGl_FF(data.glProcAddressLoader);
			REPORT_INFORMATION(("SetupClientEngine: no GL context: the null renderer draws"));
		}
		else
		{
			char const * const renderer = ConfigFile::getKeyString(cms_rendererSection, "renderer", cms_glRenderer);
			WARNING(StringUtilities::compareNoCase(renderer, cms_nullRenderer) != 0, ("SetupClientEngine: unknown renderer \"%s\": the null renderer draws (the renderers are \"%s\" and \"%s\")", StringUtilities::makePrintable(renderer).c_str(), cms_glRenderer, cms_nullRenderer));
		}
		char const * const device = ConfigFile::getKeyString("Config", "device", "");
		bool const fixedFunction = StringUtilities::compareNoCase(device, "nacl") != 0 && StringUtilities::compareNoCase(device, "flash") != 0;
		return new NullRenderer(Os::getScreenWidth(), Os::getScreenHeight(), fixedFunction);
	}

	SetupClientEngine::AudioDeviceOpener ms_audioDeviceOpener = nullptr;

	// "openal11" plays through the sound device that the opener gives (the default device
	// unless a test gave its own); without one, or when it gives no context, the null back end
	// plays, with a line that says so. "android3" keeps only its books here: Linux has none of
	// its players.
	Audio::Implementation * createAudio(SetupClientEngine::Data const & data)
	{
		SetupClientEngine::AudioBackEnd const backEnd = SetupClientEngine::getChosenAudioBackEnd(data.defaultAudio);
		if (backEnd == SetupClientEngine::ABE_openAl11)
		{
			SetupClientEngine::AudioDevice device;
			if (ms_audioDeviceOpener)
				device = ms_audioDeviceOpener();
			else
				device.device = OpenAl11::openDefaultDevice();
			if (!device.device)
				REPORT_INFORMATION(("no sound device: the null audio back end plays"));
			else if (std::unique_ptr<OpenAl11> openAl = OpenAl11::create(device.device, device.contextAttributes))
				return openAl.release();
			else
				REPORT_INFORMATION(("no sound device: the sound device gives no context: the null audio back end plays"));
		}
		else if (backEnd == SetupClientEngine::ABE_android3)
			return new AndroidAudio3;
		return new NullAudio;
	}
}

using namespace SetupClientEngineNamespace;

bool SetupClientEngine::isGlRendererChosen()
{
	char const * const renderer = ConfigFile::getKeyString(cms_rendererSection, "renderer", cms_glRenderer);
	return StringUtilities::compareNoCase(renderer, cms_glRenderer) == 0;
}

SetupClientEngine::AudioBackEnd SetupClientEngine::getChosenAudioBackEnd(char const * const defaultAudio)
{
	char const * const audio = ConfigFile::getKeyString("ClientEngine/SetupClientEngine", "audio", defaultAudio);
	if (StringUtilities::compareNoCase(audio, "android3") == 0)
		return ABE_android3;
	if (StringUtilities::compareNoCase(audio, "openal11") == 0)
		return ABE_openAl11;
	return ABE_null;
}

// The order is binding where a later area fetches resources or looks up factories of an
// earlier one, and the ExitChain removes the areas in the reverse order. Each area that
// arrives takes its place in this list:
//   the task manager; the client engine's configuration (before any area that reads it);
//   the renderer chosen by "renderer" and the graphics facade; the audio back end chosen by
//   "audio" and its facade; graphics; audio; the main loop; icons, atlases and validators;
//   the user interface; cutscenes; animation, appearances and world drawing; client display
//   properties; client effects; particles (installParticles).
void SetupClientEngine::install(Data const & data)
{
	MemoryTracker::ScopedSystem const memorySystem(MemoryTracker::registerSystem("SetupClientEngine"));

	// First on the chain, so it runs after every other client-engine remove.
	ExitChain::add(remove, "SetupClientEngine");

	ClientAlterTaskManager::install(data.useTaskThreads);
	ClientEngineConfig::install();

	ms_ownedRenderer = createRenderer(data);
	Graphics::install(ms_ownedRenderer);
	ms_ownedAudio = createAudio(data);
	Audio::install(ms_ownedAudio);

	// Graphics.
	GraphicsUtilities::install();
	DiscardableIndexBuffer::install();
	DiscardableVertexBuffer::install();
	RenderInterface::install();
	TextureTemplateList::install();
	DdsTextureTemplate::install();
	PvrTextureTemplate::install();
	FlipbookTextureTemplate::install();
	ExitChain::add(Graphics::clearTextures, "Graphics::clearTextures");
	// The fixed-function shader kinds only where the renderer draws with them.
	bool const fixedFunctionShaders = ms_ownedRenderer->isFixedFunction() || Os::isTool();
	PixelShaderList::install();
	if (fixedFunctionShaders)
		FixedFunctionPixelShader::install();
	VertexShaderList::install();
	if (fixedFunctionShaders)
		FixedFunctionVertexShader::install();
	ShaderEffectList::install();
	ShaderMaterialTemplateList::install();
	ShaderMaterialTemplate::install();
	ShaderTemplateList::install();
	StaticShaderTemplate::install();
	Font::install();
	FontList::install();
	ClientDebugRenderer::install();

	// Audio: the one-shots go before the lists of what they play.
	SampleList::install();
	SoundTemplateList::install();
	SoundTemplate::install();
	ExitChain::add(Audio::clearSounds, "Audio::clearSounds");

	ClientEngineMainLoop::install();

	// Icons, atlases and the validators that check references against them.
	IconList::install();
	ImageAtlasList::install();
	ClientFileResourceExistsValidator::install();
	ClientIconValidator::install();

	installUserInterface();

	installCutscenes();

	// Animation, appearances and world drawing, in their order: the animation list, the event
	// table, the hierarchy list, the animation-state modifier property, the theme list, the
	// camera, the object-template validator, the colour table, the customizable mesh kind, the
	// geometry list, the world camera, the logical animation table list, the batcher (the sorters
	// need no install), the skeletal lists, the hierarchy, skeleton and keyframe kinds, the mesh
	// kind, the logical animation table's default animation, the skeletal appearance and its kind.
	SkeletalAnimationTemplateList::install();
	AnimationEventTable::install();
	AnimationStateHierarchyTemplateList::install();
	AnimationStateModifierPropertyTemplate::install();
	AppearanceThemeList::install();
	Camera::install();
	ClientObjectTemplateValidator::install();
	ClientStateAppearanceTemplate::install();
	ColorTable::install();
	CustomizableMeshAppearanceTemplate::install();
	GeometryList::install();
	GraphicsWorldCamera::install();
	LogicalAnimationTableList::install();
	ShaderPrimitiveBatcher::install();
	SkeletalBoneMaskList::install();
	SkeletalMeshList::install();
	SkeletonTemplateList::install();
	AnimationStateHierarchyTemplate::install();
	SkeletonTemplate::install();
	KeyframeSkeletalAnimationTemplate::install();
	MeshAppearanceTemplate::install();
	LogicalAnimationTable::install();
	SkeletalAppearance::install();
	SkeletalAppearanceTemplate::install();

	// Client display properties: bob, overhead text with its table, rotate, appearance theme,
	// the two texture overrides, the client-effect events and the sound.
	BobPropertyTemplate::install(data.enableBobProperties);
	OverheadTextPropertyTemplate::install();
	OverheadTextTable::install();
	RotatePropertyTemplate::install(data.enableRotateProperties);
	AppearanceThemePropertyTemplate::install();
	ImageAtlasTextureOverridePropertyTemplate::install();
	TextureOverridePropertyTemplate::install();
	ClientEffectEventPropertyTemplate::install();
	SoundPropertyTemplate::install();

	// Client effects: the sub-effect template factory, then the template kinds; the
	// compatibility table; the modifier factory, then the modifier kinds and the sub-effect
	// kinds; the effect template and the effect object.
	SubEffectKinds::install();
	ClientEffectObjectTemplate::install();
	ClientEffectObject::install();
	installParticles();
}

// The user interface, in its order (tests and tools install it alone, after the engine
// configuration and the graphics).
void SetupClientEngine::installUserInterface()
{
	// The tables go on the InitializeChain here. The page's flag, the parameter table, the
	// control factory and the control kinds from "BNDC" to "TXTC" in their tag order; then the
	// blend modes and colours (before every table that names them), the domains, the frame
	// styles (whose images name both), the key map, the page list and the renderer; the text,
	// button and checkbox styles; "WUIC" comes last.
	UiPage::install();
	UiParameterTable::install();
	UiControlFactory::install();
	UiControl::install();
	BoundaryUiControl::install();
	ButtonUiControl::install();
	CheckboxUiControl::install();
	CutsceneUiControl::install();
	FolderUiControl::install();
	ImageUiControl::install();
	ListUiControl::install();
	PagedTextUiControl::install();
	PageUiControl::install();
	ProgressBarUiControl::install();
	ScrollablePaneUiControl::install();
	SliderBarUiControl::install();
	StateUiControl::install();
	TaggedFolderUiControl::install();
	TextUiControl::install();
	UiBlendModeTable::install();
	UiColorTable::install();
	UiDomainTable::install();
	UiFrameStyleTable::install();
	UiKeyMapTable::install();
	UiPageList::install();
	UiRenderer::install();
	// The text styles name fonts and font blend modes; button and checkbox styles name them.
	UiTextStyleTable::install();
	UiButtonStyleTable::install();
	UiCheckboxStyleTable::install();
	WheelUiControl::install();
}

// The cutscenes, in their order: the drawing support, the list, the clip factory and the clip
// kinds in their tag order.
void SetupClientEngine::installCutscenes()
{
	CutsceneHelper::install();
	CutsceneList::install();
	ClipFactory::install();
	CutsceneClip::install();
	FolderClip::install();
	ImageClip::install();
	SoundClip::install();
	TextClip::install();
}

// The particles, in their order: the pool and the "PART" kind, the shape factory with its
// shapes, then the modifier factory with its kinds in their table's order, then the
// death-criteria factory with its kinds.
void SetupClientEngine::installParticles()
{
	Particle::install();
	ParticleAppearanceTemplate::install();
	ShapeFactory::install();
	BoxShape::install();
	CircleShape::install();
	LineShape::install();
	SphereShape::install();
	ParticleModifierFactory::install();
	AlphaFromCurveParticleModifier::install();
	AlphaTestReferenceFromCurveParticleModifier::install();
	ColorFromCurveParticleModifier::install();
	DirectionFromConeParticleModifier::install();
	DirectionFromEmitterParticleModifier::install();
	DirectionFromTargetParticleModifier::install();
	EmissiveScaleFromCurveParticleModifier::install();
	FaceTargetParticleModifier::install();
	GenerationRateFromCurveParticleModifier::install();
	InheritVelocityParticleModifier::install();
	NumberOfParticlesFromCurveParticleModifier::install();
	OrbitTargetParticleModifier::install();
	ParticleLifetimeFromCurveParticleModifier::install();
	PhysicsParticleModifier::install();
	PhysicsPlaneParticleModifier::install();
	PointFieldParticleModifier::install();
	PitchFromCurveParticleModifier::install();
	PositionFromCurveParticleModifier::install();
	PositionFromShapeParticleModifier::install();
	PositionFromTargetParticleModifier::install();
	RollFromCurveParticleModifier::install();
	ScaleFromCurveParticleModifier::install();
	SpeedFromCurveParticleModifier::install();
	TurbulenceParticleModifier::install();
	UvScaleFromCurveParticleModifier::install();
	YawFromCurveParticleModifier::install();
	ParticleDeathCriteriaFactory::install();
	BelowPlaneParticleDeathCriteria::install();
	LifetimeExceededParticleDeathCriteria::install();
}

// Deletes the renderer and the audio back end, which the facades have forgotten by now.
void SetupClientEngine::setAudioDeviceOpener(AudioDeviceOpener const opener)
{
	ms_audioDeviceOpener = opener;
}

void SetupClientEngine::remove()
{
	delete ms_ownedRenderer;
	ms_ownedRenderer = nullptr;
	delete ms_ownedAudio;
	ms_ownedAudio = nullptr;
}
