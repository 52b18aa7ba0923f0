#ifndef INCLUDED_Clip_H
#define INCLUDED_Clip_H

#include "shared/data/Tag.h"

#include <memory>
#include <string>
#include <vector>

class CrcString;
class Cutscene;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class UiRenderer;

// A timed element of a cutscene's canvas: a name, a start time after its parent's start (the
// cutscene's for a top-level clip), a duration, fade-in and fade-out times and child clips of
// any kind. Each frame the cutscene hands every top-level clip its time, and each kind decides
// by itself whether it is active then; only folders draw their children, though every child
// counts towards its parent's end time. Clips are made by ClipFactory from files and always
// owned through shared pointers; a child knows its parent weakly.
//
// The file form of every kind: FORM <kind tag>, the common FORM "CLIP" (FORM "0000" holding
// CHUNK "DATA" with the name, start time, duration and fade times, then the child clips'
// forms), then the kind's own data.
class Clip : public std::enable_shared_from_this<Clip>
{
public:
	typedef std::vector<std::shared_ptr<Clip>> Clips;

	explicit Clip(char const * name);
	virtual ~Clip();
	Clip(Clip const &) = delete;
	Clip & operator=(Clip const &) = delete;

	virtual Tag getTag() const = 0;
	virtual void write(DataFileWriteInterface & writer) const = 0;
	// The cutscene is the one being played (the outermost one inside nested cutscenes); the
	// scale and offset take canvas pixels to screen pixels.
	virtual void render(Cutscene const & context, UiRenderer & renderer, float time, float scaleX, float scaleY, float alpha, float offsetX, float offsetY) = 0;
	// Moves what the clip places by whole canvas pixels; nothing in the base.
	virtual void translate(int dx, int dy);
	virtual void read(DataFileReadInterface & reader) = 0;
	// The kind's editor fields; the common fields are not among them.
	virtual void encodeData(DataEncoder & encoder) const = 0;
	virtual void decodeData(DataEncoder const & encoder) = 0;
	// Warnings only, each naming "<cutscene name>|<clip name>".
	virtual void validate(CrcString const & cutsceneName) const = 0;

	std::string const & getName() const;
	float getStartTime() const;
	float getDuration() const;
	float getFadeInTime() const;
	float getFadeOutTime() const;
	Clips const & getChildren() const;
	// The start time plus the parent's absolute start while the parent lives.
	float getAbsoluteStartTime() const;
	// The latest of its own end and its children's end times.
	float getEndTime() const;
	// 1 outside the active span and where no ramp applies; the fade-in ramp wins where both
	// ramps overlap.
	float getFadeAlpha(float time) const;
	// Links every child, down the tree, to its parent.
	void setParents();

protected:
	// The common form "CLIP", children included.
	void writeClip(DataFileWriteInterface & writer) const;
	void readClip(DataFileReadInterface & reader);
	// From the absolute start to the end of the duration, both ends included; no time lies
	// in the span of a clip whose times are not numbers.
	bool isActiveAt(float time) const;
	// "<cutscene name>|<clip name>", the context of validation warnings.
	std::string getValidationContext(CrcString const & cutsceneName) const;

private:
	std::string m_name;
	float m_startTime;
	float m_duration;
	float m_fadeInTime;
	float m_fadeOutTime;
	std::weak_ptr<Clip> m_parent;
	Clips m_children;
};

#endif
