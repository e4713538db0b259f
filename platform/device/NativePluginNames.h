#pragma once

namespace engine {

// The names by which game code reaches the maker's native plugins and the Android classes it
// touches, and the objects and methods the plugins answer to. They are fixed on the native side,
// so both sides of the bridge read them from here.
namespace native {

// Device location: country, language, keyboards and the storage permission.
inline constexpr const char* DEVICE_LOCATION_CLASS = "com.lumenbridge.devicesettings.DeviceLocation";
inline constexpr const char* GET_COUNTRY = "GetCountry";                     // -> text
inline constexpr const char* GET_LANGUAGE_CODE = "GetLanguageCode";          // -> text
inline constexpr const char* GET_NUM_KEYBOARDS = "GetNumKeyboards";          // -> int
inline constexpr const char* GET_KEYBOARD_LANGUAGE = "GetKeyboardLanguage";  // (int index) -> text
inline constexpr const char* CHECK_WRITE_EXTERNAL_PERMISSION = "CheckWriteExternalPermission";  // -> bool
inline constexpr const char* REQUEST_WRITE_EXTERNAL_STORAGE_PERMISSION =
    "RequestWriteExternalStoragePermission";  // (title, body, okay)

// Advertising identifier: a static "getInstance", then the instance method "methodName" with the
// current activity, run on the UI thread; the answer arrives later as a named message.
inline constexpr const char* ADVERTISING_ID_CLASS = "com.brenlo.advertisingid.AdvertisingIdClientInfo";
inline constexpr const char* GET_INSTANCE = "getInstance";
inline constexpr const char* REQUEST_ADVERTISING_ID = "methodName";

// App-lifecycle broadcaster: "Start" makes it send its notifications.
inline constexpr const char* BROADCAST_CLASS = "com.lumenbridge.apploudspeaker.Broadcast";
inline constexpr const char* BROADCAST_START = "Start";

// Haptic feedback of the player view.
inline constexpr const char* HAPTIC_CONSTANTS_CLASS = "android.view.HapticFeedbackConstants";
inline constexpr const char* VIRTUAL_KEY = "VIRTUAL_KEY";
inline constexpr int VIRTUAL_KEY_VALUE = 1;
inline constexpr const char* PERFORM_HAPTIC_FEEDBACK = "performHapticFeedback";  // (int) -> bool

// The persistent objects the plugins address, and the device-settings messages.
inline constexpr const char* DEVICE_SETTINGS_OBJECT = "DeviceSettingsManager";
inline constexpr const char* LIFECYCLE_OBJECT = "AppDelegateLoudspeaker";
inline constexpr const char* ON_ADVERTISING_ID_RECEIVED = "_OnAdvertisingIDReceived";  // "<id>~<True|False>"
inline constexpr const char* ON_PRODUCT_LOCALE_FETCHED = "_OnProductLocaleFetched";    // country code
inline constexpr const char* ON_IDFA_RECEIVED = "_OnIDFAReceived";                     // status

}  // namespace native
}  // namespace engine
