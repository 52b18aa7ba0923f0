#ifndef INCLUDED_WearableImageAtlasValidator_H
#define INCLUDED_WearableImageAtlasValidator_H

#include <memory>

class CrcString;

// Checks the image atlases a wearable's object template fetches against the client's list of
// wearable atlases: begin before the template is fetched, end after. Forwards to the client's
// check, and checks nothing while none is installed.
class WearableImageAtlasValidator
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void begin() = 0;
		virtual void end(CrcString const & objectTemplateName) = 0;
	};

	// Replaces (and releases) any earlier implementation; an empty pointer removes it.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static void begin();
	static void end(CrcString const & objectTemplateName);
};

#endif
