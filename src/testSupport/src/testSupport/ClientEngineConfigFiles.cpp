/*
 * Builds the data-file trees of the shared and platform engine configurations. Each is a form CECF
 * holding a version form, which holds one DATA chunk of named values in the order written here.
 */
#include "testSupport/ClientEngineConfigFiles.h"

DataFileBuilder ClientEngineConfigFiles::shared(Shared const & values)
{
	DataFileBuilder tree;
	tree.form("CECF").form("0001").chunk("DATA")
		.str(values.dayHourFormat, "dayHourFormat")
		.str(values.hourMinuteFormat, "hourMinuteFormat")
		.str(values.minuteSecondFormat, "minuteSecondFormat")
		.str(values.urlCommandPrefix, "urlCommandPrefix")
		.f32(values.sampleReplayInterval, "sampleReplayInterval")
		.f32(values.scrollSettleTime, "scrollSettleTime")
	.end().end().end();
	return tree;
}

DataFileBuilder ClientEngineConfigFiles::platform(Platform const & values, char const * const version, int32 const ignoredInteger, int8 const ignoredFlag)
{
	std::string const tag(version);
	// Versions 0003 and 0004 add an int32 after the reference size and an int8 after the three
	// floats, and 0004 adds a second int8. So "0004" gives int32, int32, int32, float, float,
	// float, int8, int8. Any other tag, such as "0002" or "0005", gets the five plain values.
	bool const extended = tag == "0003" || tag == "0004";
	DataFileBuilder tree;
	tree.form("CECF").form(tag).chunk("DATA");
	tree.i32(values.uiReferenceWidth, "uiReferenceWidth").i32(values.uiReferenceHeight, "uiReferenceHeight");
	if (extended)
		tree.i32(ignoredInteger, "unused");
	tree.f32(values.referenceDpi, "referenceDpi").f32(values.skeletalDetailRadius, "skeletalDetailRadius").f32(values.skeletalRadiusThreshold, "skeletalRadiusThreshold");
	if (extended)
		tree.i8(ignoredFlag, "unusedFlag");
	if (tag == "0004")
		tree.i8(ignoredFlag, "unusedFlag2");
	// The three ends close DATA, the version form and CECF, which leaves the builder at top level.
	tree.end().end().end();
	return tree;
}
