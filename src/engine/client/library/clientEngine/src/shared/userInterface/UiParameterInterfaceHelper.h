#ifndef INCLUDED_UiParameterInterfaceHelper_H
#define INCLUDED_UiParameterInterfaceHelper_H

#include "shared/core/Types.h"

#include <memory>
#include <string>

class CrcString;
class IntRectangle;
class TimeSpan;
class UiImage;
class UiPage;
class UiParameterInterface;

// Answers some of a window's labels. A parameter interface asks its helpers in the order they
// were added; the first that returns true has answered, and its out value is the result. Every
// helper is handed the same out variable, so a helper changes it only when it answers. The
// defaults answer nothing and do nothing.
class UiParameterInterfaceHelper
{
public:
	virtual ~UiParameterInterfaceHelper();

	// The refusals are marked cold so that the compiler does not guess them at the interface's
	// calls: guessed, every helper that does answer is called out of line.
	[[gnu::cold]] virtual bool getBoolean(CrcString const & label, bool & out);
	[[gnu::cold]] virtual bool getFloat(CrcString const & label, float & out);
	[[gnu::cold]] virtual bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out);
	[[gnu::cold]] virtual bool getInteger(CrcString const & label, int32 & out);
	[[gnu::cold]] virtual bool getInterval(CrcString const & label, TimeSpan & out);
	// The text must outlive the request.
	[[gnu::cold]] virtual bool getString(CrcString const & label, std::string const * & out);
	[[gnu::cold]] virtual bool processUiEvent(CrcString const & label, float value);
	[[gnu::cold]] virtual bool processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle);
	virtual void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner);
	virtual void deactivate();
	virtual void alter(float elapsedTime);
};

#endif
