WS
{"batch":1,"requests":[{"op":"signIn","path":"$key"},{"op":"write","path":"users/$me/username/name","value":"나"},{"op":"swap","path":"UserStamp/UserStampVal","value":37,"expected":36},{"op":"write","path":"users/$me/userIndex/index","value":37}]}
{"batch":2,"requests":[{"op":"write","path":"PvpUsers/37/10_userName","value":"나"},{"op":"merge","path":"PvpClass/1","value":{"/$me":{"userIndex":37,"userName":"나","pvpScore":0}}},{"op":"merge","path":"StageRank/all_rank","value":{"$me":{"storyScore":2}}},{"op":"write","path":"InappInfo/$me/Name","value":"나"},{"op":"read","path":"PvpClass/1","value":"pvpScore"}]}
{"batch":3,"requests":[{"op":"subscribe","path":"Chat/Message"},{"op":"get","path":"/coupon/find/AAAAAAAAAAAAAAA"}]}
