#ifndef INCLUDED_FakeCutscene_H
#define INCLUDED_FakeCutscene_H

#include "shared/cutscene/Cutscene.h"

#include <string>
#include <vector>

// A cutscene of a given length that notes every drawing in a log shared by several
// ("intro@5 " at half a second) and keeps the arguments of each drawing into the UI renderer.
class FakeCutscene : public Cutscene
{
public:
	struct Drawing
	{
		float time;
		float xScale;
		float yScale;
		float alpha;
		float x;
		float y;
	};

	FakeCutscene(char const * name, float duration, std::string & log) :
		m_name(name),
		m_duration(duration),
		m_log(log)
	{
	}

	float getDuration() const override
	{
		return m_duration;
	}

	void render(UiRenderer &, float time, float xScale, float yScale, float alpha, float x, float y) const override
	{
		note(time);
		m_drawings.push_back(Drawing{time, xScale, yScale, alpha, x, y});
	}

	void renderToScreen(RenderInterface &, float time) const override
	{
		note(time);
	}

	std::vector<Drawing> const & getDrawings() const
	{
		return m_drawings;
	}

private:
	void note(float const time) const
	{
		m_log += m_name + "@" + std::to_string(static_cast<int>(time * 10.0f + 0.5f)) + " ";
	}

	std::string m_name;
	float m_duration;
	std::string & m_log;
	mutable std::vector<Drawing> m_drawings;
};

#endif
