/*
 * Reads two engine config data files into two static value sets and serves them through getters.
 * The shared file gives three printf interval formats, a prefix and two timings; the platform file
 * gives a UI reference size, a dots-per-inch value and two skeletal detail radii. install loads
 * both at once, registers load on the InitializeChain and registers remove on the ExitChain;
 * remove puts back the defaults written in the structs. Each file is FORM "CECF" > version form >
 * CHUNK "DATA", and the version picks which reader runs.
 */
#include "shared/core/ClientEngineConfig.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/resource/ResourceList.h"

#include <cstring>
#include <memory>

namespace ClientEngineConfigNamespace
{
	Tag const cms_configFormTag = makeTag("CECF");
	Tag const cms_configDataTag = makeTag("DATA");
	Tag const cms_sharedVersionTag = makeTag("0001");
	Tag const cms_platformVersion0002Tag = makeTag("0002");
	Tag const cms_platformVersion0003Tag = makeTag("0003");
	Tag const cms_platformVersion0004Tag = makeTag("0004");
	Tag const cms_platformVersion0005Tag = makeTag("0005");

	// Each default has exactly two integer conversions, so it passes isIntervalFormat;
	// readIntervalFormat also falls back to these when a file's format fails that check.
	char const * const cms_defaultDayHourFormat = "%dd %dh";
	char const * const cms_defaultHourMinuteFormat = "%dh %dm";
	char const * const cms_defaultMinuteSecondFormat = "%dm %ds";

	struct SharedValues
	{
		std::string dayHourFormat = cms_defaultDayHourFormat;
		std::string hourMinuteFormat = cms_defaultHourMinuteFormat;
		std::string minuteSecondFormat = cms_defaultMinuteSecondFormat;
		// Read and kept; nothing asks for it.
		std::string urlCommandPrefix = "url|";
		float sampleReplayInterval = 0.5f;
		float scrollSettleTime = 1.5f;
	};

	struct PlatformValues
	{
		// Zero width and height remain until the platform file has been loaded.
		int32 uiReferenceWidth = 0;
		int32 uiReferenceHeight = 0;
		float referenceDpi = 96.0f;
		float skeletalDetailRadius = 60.0f;
		float skeletalRadiusThreshold = 10.0f;
	};

	SharedValues ms_shared;
	PlatformValues ms_platform;

	// The formats come from a data file and are handed to printf with two integers: anything
	// else there (a string conversion, a third conversion) would read arguments that are not
	// there, so such a format gives way to the default.
	void readIntervalFormat(DataFileReadInterface & reader, std::string & format, char const * const defaultFormat)
	{
		reader.readString(format);
		if (ClientEngineConfig::isIntervalFormat(format.c_str()))
			return;
		WARNING(true, ("ClientEngineConfig: [%s] interval format \"%s\" is not two integer conversions, using \"%s\"", reader.getFileName().getString(), format.c_str(), defaultFormat));
		format = defaultFormat;
	}

	// Values are taken only once the whole file has been read.
	void loadShared_0001(DataFileReadInterface & reader)
	{
		SharedValues values;
		reader.enterForm(cms_sharedVersionTag);
		reader.enterChunk(cms_configDataTag);
		readIntervalFormat(reader, values.dayHourFormat, cms_defaultDayHourFormat);
		readIntervalFormat(reader, values.hourMinuteFormat, cms_defaultHourMinuteFormat);
		readIntervalFormat(reader, values.minuteSecondFormat, cms_defaultMinuteSecondFormat);
		reader.readString(values.urlCommandPrefix);
		values.sampleReplayInterval = reader.readFloat();
		values.scrollSettleTime = reader.readFloat();
		reader.exitChunk();
		reader.exitForm();
		ms_shared = values;
	}

	// "0002" and "0005" hold the five values alone; "0003" adds an integer before the dots per
	// inch and a flag at the end, "0004" a second flag. The extras are read and dropped.
	void loadPlatform(DataFileReadInterface & reader, Tag const version)
	{
		// Traced per version, the chunk holds: "0002" and "0005" two int32 then three floats;
		// "0003" three int32, three floats and one bool; "0004" the same plus a second bool.
		bool const extended = version == cms_platformVersion0003Tag || version == cms_platformVersion0004Tag;
		PlatformValues values;
		reader.enterForm(version);
		reader.enterChunk(cms_configDataTag);
		values.uiReferenceWidth = reader.readInt32();
		values.uiReferenceHeight = reader.readInt32();
		if (extended)
			static_cast<void>(reader.readInt32());
		values.referenceDpi = reader.readFloat();
		values.skeletalDetailRadius = reader.readFloat();
		values.skeletalRadiusThreshold = reader.readFloat();
		if (extended)
			static_cast<void>(reader.readBool());
		if (version == cms_platformVersion0004Tag)
			static_cast<void>(reader.readBool());
		reader.exitChunk();
		reader.exitForm();
		ms_platform = values;
	}

	typedef void (*ReadFunction)(DataFileReadInterface & reader);

	// A missing file is fatal (the open does not allow failure).
	void loadFile(char const * const fileName, ReadFunction const read)
	{
		CrcString const name(fileName);
		ResourceList::AutoFetch const autoFetch(name);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
		read(*reader);
	}

	// printf flags, then a width and a precision of at most two digits each (no "*", which
	// would take an argument), then one of the integer conversions, with no length modifier.
	char const * skipIntegerConversion(char const * text)
	{
		// The *text test matters because strchr also matches the terminating null of its set, so
		// at the end of the string it would return non-null and the loop would run past the end.
		while (*text && std::strchr("-+ #0", *text))
			++text;
		// The '0' flag is taken by the flag loop, so "%010d" passes as flag 0, width 10,
		// conversion d, while "%100d" stops after the width 10 and fails on the third digit; "%ld"
		// and "%s" fail at the final check.
		for (int digits = 0; digits < 2 && *text >= '0' && *text <= '9'; ++digits)
			++text;
		if (*text == '.')
		{
			++text;
			for (int digits = 0; digits < 2 && *text >= '0' && *text <= '9'; ++digits)
				++text;
		}
		// Same null guard as the flag loop: a lone "%" at the very end of the string fails here.
		if (*text && std::strchr("diouxX", *text))
			return text + 1;
		return nullptr;
	}
}

using namespace ClientEngineConfigNamespace;

char const * const ClientEngineConfig::cms_sharedFileName = "system/client_engine_config_shared.xml";
char const * const ClientEngineConfig::cms_platformFileName = "system/client_engine_config_platform.xml";

void ClientEngineConfig::install()
{
	// The InitializeChain entry calls load again when that chain runs.
	load();
	InitializeChain::add(load, "ClientEngineConfig");
	ExitChain::add(remove, "ClientEngineConfig");
}

void ClientEngineConfig::remove()
{
	// Assigning fresh structs brings back the in-struct defaults, so the getters still answer
	// after exit, with defaults rather than file values.
	ms_shared = SharedValues();
	ms_platform = PlatformValues();
}

void ClientEngineConfig::load()
{
	// Shared first, then platform; since opening a missing file is fatal, the platform file is
	// never read when the shared one is missing.
	loadFile(cms_sharedFileName, &readShared);
	loadFile(cms_platformFileName, &readPlatform);
}

void ClientEngineConfig::readShared(DataFileReadInterface & reader)
{
	reader.enterForm(cms_configFormTag);
	// The version tag is only peeked here; loadShared_0001 enters that form itself and leaves it
	// before the outer form is exited.
	if (reader.getCurrentTag() == cms_sharedVersionTag)
		loadShared_0001(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void ClientEngineConfig::readPlatform(DataFileReadInterface & reader)
{
	reader.enterForm(cms_configFormTag);
	Tag const version = reader.getCurrentTag();
	// "0001" is the shared file's version, so in the platform file it is reported as unknown.
	if (version == cms_platformVersion0002Tag || version == cms_platformVersion0003Tag || version == cms_platformVersion0004Tag || version == cms_platformVersion0005Tag)
		loadPlatform(reader, version);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

bool ClientEngineConfig::isIntervalFormat(char const * text)
{
	// Counts the conversions outside "%%", and any conversion that skipIntegerConversion rejects
	// fails at once. Traced: "%dd %dh" counts d at each percent sign, giving 2 and true; "%d%%"
	// gives 1, false; "%d %s" fails at s; an empty string gives 0, false.
	int conversions = 0;
	while (*text)
	{
		if (*text++ != '%')
			continue;
		if (*text == '%')
		{
			++text;
			continue;
		}
		text = skipIntegerConversion(text);
		if (!text)
			return false;
		++conversions;
	}
	return conversions == 2;
}

// The reference stays valid across a reload, since load assigns into the same string, but its text
// then changes and a c_str pointer taken earlier may no longer be valid.
std::string const & ClientEngineConfig::getDayHourFormat()
{
	return ms_shared.dayHourFormat;
}

std::string const & ClientEngineConfig::getHourMinuteFormat()
{
	return ms_shared.hourMinuteFormat;
}

std::string const & ClientEngineConfig::getMinuteSecondFormat()
{
	return ms_shared.minuteSecondFormat;
}

float ClientEngineConfig::getSampleReplayInterval()
{
	return ms_shared.sampleReplayInterval;
}

float ClientEngineConfig::getScrollSettleTime()
{
	return ms_shared.scrollSettleTime;
}

int32 ClientEngineConfig::getUiReferenceWidth()
{
	return ms_platform.uiReferenceWidth;
}

int32 ClientEngineConfig::getUiReferenceHeight()
{
	return ms_platform.uiReferenceHeight;
}

float ClientEngineConfig::getReferenceDpi()
{
	return ms_platform.referenceDpi;
}

float ClientEngineConfig::getSkeletalDetailRadius()
{
	return ms_platform.skeletalDetailRadius;
}

float ClientEngineConfig::getSkeletalRadiusThreshold()
{
	return ms_platform.skeletalRadiusThreshold;
}
