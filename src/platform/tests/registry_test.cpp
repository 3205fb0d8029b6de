// The registry layer: typed values, defaults for missing values, keys per session, a private file.
#include "platform/registry.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using hx::platform::Registry;

namespace {

// Keys are written as Windows registry paths with backslashes, and the tests add session names to
// this one in the same way.
const QString kKey = QStringLiteral("SOFTWARE\\Tarvin\\HX");

// Each test has its own temporary folder, and reg.ini does not exist in it until something is
// written. No test sees another's values or touches the account's real registry file.
class RegistryTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString path() const { return dir.filePath(QStringLiteral("reg.ini")); }
};

TEST_F(RegistryTest, MissingValuesGiveTheCallersDefault) {
  Registry reg(path());
  // Nothing has been written yet, so the key is missing as well as its values. A missing value has
  // the kind None, which tells it from a stored value that happens to equal the default.
  EXPECT_FALSE(reg.keyExists(kKey));
  EXPECT_EQ(reg.readString(kKey, "DataSource", "dflt"), "dflt");
  EXPECT_EQ(reg.readInteger(kKey, "LoginType", 7), 7);
  EXPECT_TRUE(reg.readBool(kKey, "MultiinstanceMode", true));
  EXPECT_EQ(reg.readBinary(kKey, "Password", "x"), QByteArray("x"));
  EXPECT_EQ(reg.valueKind(kKey, "DataSource"), Registry::Kind::None);
}

TEST_F(RegistryTest, TypedValuesSurviveAnotherInstance) {
  {
    Registry reg(path());
    // The backslash, the semicolon and the accented letters are characters that an INI file may
    // escape or misread, so they must come back unchanged.
    ASSERT_TRUE(reg.writeString(kKey, "DataSource", QStringLiteral("server\\instance; Žluťoučký")));
    ASSERT_TRUE(reg.writeInteger(kKey, "LoginType", -2));
    ASSERT_TRUE(reg.writeBool(kKey, "MultiinstanceMode", true));
    // The length is given because the data starts with a zero byte, which would otherwise end it
    // at once and leave nothing to compare.
    ASSERT_TRUE(reg.writeBinary(kKey, "Password", QByteArray("\x00\x01\xff=;", 5)));
  }
  // The first instance is gone by now, so these values can only come from the file.
  Registry reg(path());
  EXPECT_EQ(reg.readString(kKey, "DataSource"), QStringLiteral("server\\instance; Žluťoučký"));
  EXPECT_EQ(reg.readInteger(kKey, "LoginType"), -2);
  EXPECT_TRUE(reg.readBool(kKey, "MultiinstanceMode"));
  EXPECT_EQ(reg.readBinary(kKey, "Password"), QByteArray("\x00\x01\xff=;", 5));
  EXPECT_EQ(reg.valueKind(kKey, "LoginType"), Registry::Kind::Integer);
  EXPECT_EQ(reg.valueKind(kKey, "Password"), Registry::Kind::Binary);
  EXPECT_EQ(reg.valueKind(kKey, "DataSource"), Registry::Kind::String);
  // A text read as an integer converts when it is a number, else falls back.
  EXPECT_EQ(reg.readInteger(kKey, "DataSource", 9), 9);
  // Unlike the integer read, a text is not converted to binary; the result is empty.
  EXPECT_TRUE(reg.readBinary(kKey, "DataSource").isEmpty());
}

TEST_F(RegistryTest, StrictReadsFindTheNameInAnyCaseAndRefuseTheWrongKind) {
  Registry reg(path());
  reg.writeString(kKey, "datasource", "server");
  // The spaces check that readNumber trims a text before converting it: " 2 " gives 2.
  reg.writeString(kKey, "LOGINTYPE", " 2 ");
  reg.writeInteger(kKey, "AktualizaceAut", 1);
  reg.writeBinary(kKey, "Password", "x");
  reg.writeString(kKey, "EKGTyp", "jeden");
  // storedName gives the spelling found in the file, or the name it was asked for when there is no
  // such value.
  EXPECT_EQ(reg.storedName(kKey, "DataSource"), "datasource");
  EXPECT_EQ(reg.storedName(kKey, "Domena"), "Domena");
  EXPECT_TRUE(reg.hasValue(kKey, "LoginType"));
  EXPECT_FALSE(reg.hasValue(kKey, "Domena"));
  EXPECT_EQ(reg.readText(kKey, "DataSource"), "server");
  EXPECT_EQ(reg.readText(kKey, "AktualizaceAut"), "1");
  EXPECT_EQ(reg.readText(kKey, "Domena"), "") << "a missing text is empty";
  EXPECT_EQ(reg.readNumber(kKey, "LoginType"), 2);
  EXPECT_EQ(reg.readNumber(kKey, "aktualizaceaut"), 1);
  // Binary data has no text form here, so it is refused rather than returned as an empty text,
  // which would look like a missing value.
  EXPECT_THROW(reg.readText(kKey, "password"), hx::platform::RegistryValueError);
  // A text that is no number, a binary value and a missing value all throw. readInteger would
  // answer with the caller's default instead, so the two reads are not interchangeable.
  for (const char *cislo : {"EKGTyp", "Password", "Domena"})
    EXPECT_THROW(reg.readNumber(kKey, cislo), hx::platform::RegistryValueError) << cislo;
}

TEST_F(RegistryTest, SessionSubkeysAreSeparate) {
  Registry reg(path());
  reg.writeString(kKey, "DatabaseName", "HX");
  reg.writeString(kKey + "\\Ambulance", "DatabaseName", "HX_AMB");
  EXPECT_EQ(reg.readString(kKey, "DatabaseName"), "HX");
  EXPECT_EQ(reg.readString(kKey + "\\Ambulance", "DatabaseName"), "HX_AMB");
  EXPECT_TRUE(reg.keyExists(kKey + "\\Ambulance"));
  // Subkeys are listed by their own name, without the path of the parent.
  EXPECT_EQ(reg.subKeys(kKey), QStringList{"Ambulance"});
  EXPECT_TRUE(reg.valueNames(kKey).contains("DatabaseName"));

  reg.writeString(kKey + "\\LogedUsers", "1", "novak");
  // Deleting the key takes its value with it, and the key no longer exists.
  EXPECT_TRUE(reg.deleteKey(kKey + "\\LogedUsers"));
  EXPECT_FALSE(reg.keyExists(kKey + "\\LogedUsers"));
  EXPECT_TRUE(reg.deleteValue(kKey, "DatabaseName"));
  EXPECT_FALSE(reg.valueExists(kKey, "DatabaseName"));
  // The second deletion finds nothing and says so by returning false.
  EXPECT_FALSE(reg.deleteValue(kKey, "DatabaseName"));
}

TEST_F(RegistryTest, FileIsReadableByItsOwnerOnly) {
  Registry reg(path());
  reg.writeString(kKey, "UserName", "novak");
  // Read after the write, because the file does not exist before it.
  const QFile::Permissions perms = QFileInfo(path()).permissions();
  EXPECT_TRUE(perms & QFile::ReadOwner);
  EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
}

TEST_F(RegistryTest, UnwritableFileIsReported) {
  // A registry over a folder in place of a file cannot be written.
  QTemporaryDir other;
  // A folder cannot be opened as a file even by an administrator, so this fails under any account,
  // which removed write permission would not ensure.
  Registry blocked(other.path());
  EXPECT_FALSE(blocked.writeString(kKey, "DataSource", "x"));
}

TEST(RegistryPath, EnvironmentNamesTheFile) {
  qputenv("HX_REGISTRY_FILE", "/tmp/hx-test-registry.ini");
  EXPECT_EQ(Registry::defaultFilePath(), "/tmp/hx-test-registry.ini");
  // The variable must be gone before the default path can be asked for. Only the end of that path
  // is compared, as its beginning depends on the account.
  qunsetenv("HX_REGISTRY_FILE");
  EXPECT_TRUE(Registry::defaultFilePath().endsWith("/hx/registry.ini"));
}

} // namespace
