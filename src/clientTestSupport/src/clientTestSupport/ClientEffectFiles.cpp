/*
 * Writes the nested IFF forms of a client-effect file through one DataFileBuilder. Every form or
 * chunk it opens is closed by a matching end(), so each function leaves the builder at the depth
 * where it found it. makeFile writes CLEF as an object part, a DATA chunk and a SUBF form with one
 * entry per track. addTemplate writes each track's STMP, and each modifier's SFXM inside that
 * track's CLSS entry, and addTrackObject names both. When a kind has its own form, the template or
 * modifier is wrapped in two extra forms, and kindData follows it inside them.
 */
#include "clientTestSupport/ClientEffectFiles.h"

void ClientEffectFiles::addTrackObject(DataFileBuilder & file, std::string const & name, std::string const & callback, uint32 const trackColor, uint32 const trackTextColor)
{
	file.form("SETO").chunk("0001").str(name, "name").str(callback, "callback").i32(0, "justification").u32(trackColor, "trackColor").u32(trackTextColor, "trackTextColor").end().end();
}

void ClientEffectFiles::addModifier(DataFileBuilder & file, Modifier const & modifier)
{
	// Opens the kind's form and its version form; kindData is appended after SFXM, and the two
	// ends at the bottom close both.
	if (!modifier.kindForm.empty())
		file.form(modifier.kindForm).form(modifier.kindVersion);
	file.form("SFXM").form("0001");
	addTrackObject(file, modifier.name);
	file.form("EDGE").chunk("0000").i8(modifier.singleShot ? 1 : 0, "singleShot").end().end();
	file.form("LCAL").chunk("0000").i8(modifier.localPlayer ? 1 : 0, "localPlayer").end().end();
	// Closes "0001" and then "SFXM".
	file.end().end();
	if (!modifier.kindForm.empty())
		file.append(modifier.kindData).end().end();
}

void ClientEffectFiles::addTemplate(DataFileBuilder & file, Track const & track)
{
	if (!track.kindForm.empty())
		file.form(track.kindForm).form(track.kindVersion);
	file.form("STMP").form("0000");
	addTrackObject(file, track.name, std::string(), track.trackColor, track.trackTextColor);
	file.form("TRCK").form("0000").form("SEMT").form("0000");
	// With the default of -1 and 3 modifiers, 3 is written; a count of 5 writes 5 whatever the
	// entries are.
	uint32 const count = track.count < 0 ? static_cast<uint32>(track.modifiers.size()) : static_cast<uint32>(track.count);
	file.form("MODC").chunk("0000").u32(count).end().end();
	file.form("MODO").form("0000");
	for (Modifier const & modifier : track.modifiers)
	{
		// The chunk is closed at once, so the modifier's forms nest in CLSS beside it; the end
		// below closes CLSS.
		file.form("CLSS").chunk("0000").str(modifier.className).f32(modifier.start).f32(modifier.end).end();
		addModifier(file, modifier);
		file.end();
	}
	// Closes MODO's "0000" and MODO.
	file.end().end();
	// Closes SEMT's "0000", SEMT, TRCK's "0000" and TRCK, in that order.
	file.end().end().end().end();
	// Closes STMP's "0000" and STMP.
	file.end().end();
	if (!track.kindForm.empty())
		file.append(track.kindData).end().end();
}

DataFileBuilder ClientEffectFiles::makeFile(Effect const & effect)
{
	DataFileBuilder file;
	file.form("CLEF").form(effect.version);
	file.form("OBJT").form("0003").form("PROP");
	if (effect.propertyTemplate)
		file.form("DFLT").end();
	file.append(effect.propertyTemplates);
	file.end();
	for (std::string const & child : effect.children)
		file.form("CHLD").form("0000").chunk("OBJT").str(child).end().end().end();
	file.end().end();
	file.chunk("DATA").str(effect.referenceObjectTemplate, "reference object template").str(effect.decalGroup, "decal group").i8(effect.looping ? 1 : 0, "looping")
		.i8(effect.killImmediately ? 1 : 0, "kill immediately").i8(effect.oncePerSession ? 1 : 0, "once per session").i8(effect.oncePerZoneEntry ? 1 : 0, "once per zone entry").end();
	file.form("SUBF");
	for (Track const & track : effect.tracks)
	{
		file.form("DATA").form("SFXC").chunk("0000").str(track.className).end().end();
		file.form("SFXO").form("0000");
		addTemplate(file, track);
		file.end().end().end();
	}
	file.end();
	// Closes the version form and CLEF, and returns the builder.
	return file.end().end();
}
