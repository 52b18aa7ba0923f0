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

	virtual bool getBoolean(CrcString const & label, bool & out);
	virtual bool getFloat(CrcString const & label, float & out);
	virtual bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out);
	virtual bool getInteger(CrcString const & label, int32 & out);
	virtual bool getInterval(CrcString const & label, TimeSpan & out);
	// The text must outlive the request.
	virtual bool getString(CrcString const & label, std::string const * & out);
	virtual bool processUiEvent(CrcString const & label, float value);
	virtual bool processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle);
	virtual void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner);
	virtual void deactivate();
	virtual void alter(float elapsedTime);
};

#endif
