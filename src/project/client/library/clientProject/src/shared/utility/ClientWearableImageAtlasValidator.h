#ifndef INCLUDED_ClientWearableImageAtlasValidator_H
#define INCLUDED_ClientWearableImageAtlasValidator_H

// The client's check that the image atlases a wearable's object template fetches are in the
// wearable image atlas table: begin starts noting the atlases fetched, end checks each and
// stops. Installed into the game library's hook until the ExitChain runs.
class ClientWearableImageAtlasValidator
{
public:
	static void install();

private:
	static void remove();
};

#endif
