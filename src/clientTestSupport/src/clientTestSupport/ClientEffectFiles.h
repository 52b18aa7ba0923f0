#ifndef INCLUDED_ClientEffectFiles_H
#define INCLUDED_ClientEffectFiles_H

#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

// Client-effect files (".cef") written by hand from their layout, with the recording kinds'
// class names unless a test names others:
//
//   ClientEffectFiles::Effect effect;
//   effect.looping = true;
//   effect.tracks = {{"glow", {{"fade", 0.0f, 2.0f}}}};
//   kit.writeFile("clienteffect/glow.cef", ClientEffectFiles::makeFile(effect).toIff());
namespace ClientEffectFiles
{
	struct Modifier
	{
		std::string name;
		float start = 0.0f;
		float end = 0.0f;
		bool singleShot = false;
		bool localPlayer = false;
		std::string className = RecordingClientEffectKinds::cms_modifierName;
		// A kind with a form of its own: FORM kindForm > FORM kindVersion > "SFXM", kindData.
		std::string kindForm = std::string();
		std::string kindVersion = "0000";
		DataFileBuilder kindData = DataFileBuilder();
	};

	struct Track
	{
		std::string name;
		std::vector<Modifier> modifiers;
		std::string className = RecordingClientEffectKinds::cms_templateName;
		// The modifier count written; the number of modifiers when negative.
		long long count = -1;
		// A kind with a form of its own: FORM kindForm > FORM kindVersion > "STMP", kindData.
		std::string kindForm = std::string();
		std::string kindVersion = "0000";
		DataFileBuilder kindData = DataFileBuilder();
		// Each kind sets its own pair; these are the base's.
		uint32 trackColor = 0xffffffffu;
		uint32 trackTextColor = 0xff000000u;
	};

	struct Effect
	{
		std::vector<Track> tracks;
		bool looping = false;
		bool killImmediately = false;
		bool oncePerSession = false;
		bool oncePerZoneEntry = false;
		std::string version = "0004";
		std::string referenceObjectTemplate = "object/defaultobject.obt";
		std::string decalGroup = "decal_test";
		// An empty "DFLT" property template embedded in the object part.
		bool propertyTemplate = false;
		// More property templates embedded in the object part, after that one.
		DataFileBuilder propertyTemplates = DataFileBuilder();
		// The object part's child objects, by object-template name.
		std::vector<std::string> children;
	};

	// FORM "SETO" > CHUNK "0001", with the default colours.
	void addTrackObject(DataFileBuilder & file, std::string const & name, std::string const & callback = std::string(), uint32 trackColor = 0xffffffffu, uint32 trackTextColor = 0xff000000u);
	// FORM "SFXM" (inside the kind's own form, if it has one).
	void addModifier(DataFileBuilder & file, Modifier const & modifier);
	// FORM "STMP", its modifier track's entries as listed (inside the kind's own form, if it
	// has one).
	void addTemplate(DataFileBuilder & file, Track const & track);
	// FORM "CLEF".
	DataFileBuilder makeFile(Effect const & effect);
}

#endif
