#ifndef INCLUDED_SetupClientEngine_H
#define INCLUDED_SetupClientEngine_H

#include "shared/core/Types.h"

#include <vector>

// The single set-up entry of the client engine: the start-up calls it once, right after the
// shared engine's set-up and before the game's. It installs every area of the client engine
// in one fixed order; each area puts its remove on the ExitChain, which takes them down in
// the reverse order.
class SetupClientEngine
{
public:
	struct Data
	{
		bool useTaskThreads = false;
		bool enableBobProperties = true;
		bool enableRotateProperties = true;
		// Carried for the callers that fill it; install does not read it.
		int32 reserved = 0;
		// The view's OpenGL ES entry-point loader; without one there is no GL context and the
		// renderer is the null one whatever "renderer" says.
		void * (*glProcAddressLoader)(char const * name) = nullptr;
		// The audio back end when the configuration's "audio" names none (a headless run
		// gives "null").
		char const * defaultAudio = "openal11";
	};

	// The sound device of the OpenAL back end: opaque, null when there is none, with the
	// attributes of its context (none for the default device).
	struct AudioDevice
	{
		void * device = nullptr;
		std::vector<int> contextAttributes;
	};
	using AudioDeviceOpener = AudioDevice (*)();

	// The audio back ends that the configuration's "audio" can name.
	enum AudioBackEnd
	{
		ABE_null,
		ABE_openAl11,
		ABE_android3
	};

	// Not guarded against a second call: the chains refuse the second set of names.
	static void install(Data const & data);
	// Whether the configuration's "renderer" asks for the OpenGL ES back end, so that a view
	// that makes its GL context only on demand (headless) makes it before the install.
	static bool isGlRendererChosen();
	// "audio": "openal11" (the default unless another is given) and "android3" in any case,
	// anything else the null back end.
	static AudioBackEnd getChosenAudioBackEnd(char const * defaultAudio = "openal11");
	// Where install gets the OpenAL back end's device: null (as at start) for the system's
	// default device; a test gives one that fails or one that hands over its loopback device.
	static void setAudioDeviceOpener(AudioDeviceOpener opener);
	// The user interface's part of install: its tables, the control factory and kinds, the
	// key map, the page list and the UI renderer, in their order. install calls it; tests
	// call it alone over an engine with the client engine configuration and graphics.
	static void installUserInterface();
	// The cutscenes' part of install: the drawing support, the list, the clip factory and the
	// clip kinds. install calls it; tests call it alone over the user interface and the sound
	// templates.
	static void installCutscenes();
	// The particles' part of install: the particle pool, the "PART" kind, the shapes, the
	// modifier and death-criteria factories and their kinds, in their order. install calls
	// it; tests call it alone over an engine with the appearance list and the graphics.
	static void installParticles();

private:
	static void remove();
};

#endif
