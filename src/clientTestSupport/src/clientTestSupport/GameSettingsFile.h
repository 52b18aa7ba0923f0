#ifndef INCLUDED_GameSettingsFile_H
#define INCLUDED_GameSettingsFile_H

#include "testSupport/DataFileBuilder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace GameSettingsFile
{
	// A status page's entry: its name, main and overlay page files (object mode 0).
	struct StatusPageFiles
	{
		char const * name;
		char const * mainPage = "";
		char const * overlayPage = "";
	};

	// The virtual joystick: both layouts with these values at either end of the scale, and
	// the atlas with its ring's and knob's image ids.
	struct Joystick
	{
		float outerRadius = 1.0f;
		float centerX = 1.0f;
		float centerY = 1.0f;
		float deadZoneRadius = 1.0f;
		char const * atlas = "";
		char const * baseImage = "";
		char const * knobImage = "";
	};

	// A presentation record without resources but the joystick's atlas, written by hand in the
	// record's layout: the clusters per page, the page-relative index flag, the status pages
	// by name and the characters per page, the minimap's heights and marker size, the data
	// integers from the third on (the rest 0), the joystick, the waiting page, the lobby's
	// music, the default (second) page and the five scene template names.
	inline std::string makeWithPages(int32_t const clustersPerPage, bool const pageRelativeIndex, std::vector<StatusPageFiles> const & statusPages, int32_t const charactersPerPage = 0, std::array<float, 4> const & minimap = {}, std::vector<int32_t> const & moreIntegers = {}, Joystick const & joystick = Joystick(), char const * const waitingPage = "", char const * const frontEndMusic = "", char const * const defaultPage = "", std::array<char const *, 5> const & sceneNames = {"", "", "", "", ""})
	{
		DataFileBuilder tree;
		tree.form("GAME").form("0000");
		tree.chunk("CAPT").i8(0).end();
		tree.chunk("UI  ").str("hud").str(waitingPage).str(defaultPage);
		for (char const * const sceneName : sceneNames)
			tree.str(sceneName);
		tree.f32(0.0f).f32(0.0f).f32(0.0f);
		tree.str(frontEndMusic);
		for (int i = 1; i < 5; ++i)
			tree.str("");
		for (StatusPageFiles const & page : statusPages)
			tree.str(page.name).str(page.mainPage).str(page.overlayPage).str("").i32(0);
		tree.end();
		tree.chunk("DATA").f32(0.0f).str("").str("").str("");
		for (int i = 0; i < 5; ++i)
			tree.f32(0.0f);
		tree.i32(clustersPerPage).i32(charactersPerPage);
		for (size_t i = 2; i < 25; ++i)
			tree.i32(i - 2 < moreIntegers.size() ? moreIntegers[i - 2] : 0);
		tree.i8(pageRelativeIndex ? 1 : 0).end();
		tree.chunk("VJOY");
		for (int i = 0; i < 4; ++i)
			tree.f32(joystick.outerRadius).f32(joystick.centerX).f32(joystick.centerY).f32(joystick.deadZoneRadius);
		tree.str(joystick.atlas).str(joystick.baseImage).str(joystick.knobImage).end();
		tree.chunk("MMAP").f32(minimap[0]).f32(minimap[1]).f32(minimap[2]).f32(minimap[3]).end();
		tree.chunk("DFLA");
		for (int i = 0; i < 11; ++i)
			tree.f32(0.0f);
		tree.str("").end();
		tree.chunk("COBT").end();
		tree.end().end();
		return tree.toIff();
	}

	inline std::string make(int32_t const clustersPerPage, bool const pageRelativeIndex, std::vector<char const *> const & statusPages, int32_t const charactersPerPage = 0, std::array<float, 4> const & minimap = {}, std::vector<int32_t> const & moreIntegers = {})
	{
		std::vector<StatusPageFiles> pages;
		for (char const * const name : statusPages)
			pages.push_back({name});
		return makeWithPages(clustersPerPage, pageRelativeIndex, pages, charactersPerPage, minimap, moreIntegers);
	}
}

#endif
