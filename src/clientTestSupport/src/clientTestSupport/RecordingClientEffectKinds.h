#ifndef INCLUDED_RecordingClientEffectKinds_H
#define INCLUDED_RecordingClientEffectKinds_H

#include <string>
#include <vector>

// A sub-effect template kind and a modifier kind that write down what a playing effect does
// with them, for the tests of client effects before (and beside) the real kinds:
//
//   "created T", "stopped T", "removed T"     the running sub-effect of the track named T
//   "applied M [s e] at t"                    the modifier named M with its window, at the
//                                             effect's time t (%g each)
//   "ended M T"                               the end notice of M on T's sub-effect
//
// The template kind is "RecordingSubEffectTemplate" (alias "SubEffectTemplateRecording"), the
// modifier kind "RecordingSubEffectModifier" (alias "SubEffectModifierRecording"); both read
// and write the common forms only.
namespace RecordingClientEffectKinds
{
	char const * const cms_templateName = "RecordingSubEffectTemplate";
	char const * const cms_templateAlias = "SubEffectTemplateRecording";
	char const * const cms_modifierName = "RecordingSubEffectModifier";
	char const * const cms_modifierAlias = "SubEffectModifierRecording";

	// The client engine's client-effect installs in its set-up's order over an installed
	// engine with its object systems (the real kinds too), the two kinds bound after their
	// factories' kinds.
	void installClientEffects();
	// Binds both names of each kind (the factories must be installed); the exit chain unbinds
	// them and clears the log and the switches.
	void bind();

	std::vector<std::string> & log();
	// While set, a stopped sub-effect does not report itself finished.
	void setLingering(bool lingering);
	// While set, the modifiers ask for end notices.
	void setEndNotices(bool endNotices);
}

#endif
